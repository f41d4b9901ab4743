/*
 * Keeps one copy of each distinct id text for the program's run.
 */
#include "repositories/text_id.h"

#include <set>
#include <string>

#include <fmt/core.h>

#include "core/logging/guard.h"

namespace homeroom::detail {

std::string_view InternId(std::string_view text, std::string_view idType) {
    if (text.empty()) Guard::ForceFailure(fmt::format("Failed at {} is null or empty", idType));

    // Set nodes never move and none is erased, so returned views stay valid. `std::less<>` lets
    // `find` take a view without building a string.
    static std::set<std::string, std::less<>> texts;
    const auto found = texts.find(text);
    return found != texts.end() ? *found : *texts.emplace(text).first;
}

}  // namespace homeroom::detail
