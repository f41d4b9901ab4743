/*
 * Builds debug names from source locations, numbering them through the caller's dictionary; an
 * empty path or one in the container folder gets a fixed suffix and is not counted.
 */
#include "extensions/source_label.h"

#include <fmt/core.h>

namespace homeroom::StackTraceExtensions {
namespace {

constexpr std::string_view ContainerFolder = "platform/di/";

}  // namespace

std::string GetName(const std::source_location& origin, std::string_view labelStart, LabelDictionary& labelDictionary) {
    const std::string_view path = origin.file_name();
    if (path.empty()) return fmt::format("{}_X", labelStart);
    if (path.find(ContainerFolder) != std::string_view::npos) return fmt::format("{}_Y", labelStart);

    const auto label = fmt::format("{}:{}", path.substr(path.rfind('/') + 1), origin.line());
    // A new label starts at 0. `labelStart` is not part of the key, so different starts on one
    // line share the count.
    return fmt::format("{}_{}:{}", labelStart, label, labelDictionary[label]++);
}

}  // namespace homeroom::StackTraceExtensions
