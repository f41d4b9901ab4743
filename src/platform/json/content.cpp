/*
 * Hands an asset's text to a reader and puts the path in front of the message if the reader throws
 * an `Exception`.
 */
#include "platform/json/content.h"

#include <fmt/core.h>

#include "platform/base/assets.h"

namespace homeroom::json {

void ReadAsset(std::string_view path, const std::function<void(std::string_view text)>& read) {
    const std::string_view text = assets::Read(path);
    try {
        read(text);
    } catch (const Exception& error) {
        throw ContentException(fmt::format("{}: {}", path, error.Message()));
    }
}

}  // namespace homeroom::json
