/*
 * Makes, reads and prints 128-bit ids as two 64-bit halves. Parsing reduces both accepted forms to
 * 32 bare digits first.
 */
#include "platform/base/guid.h"

#include <charconv>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/loop/loop.h"

namespace homeroom {

Guid Guid::NewGuid() {
    auto& ids = Loop::Current().IdStream();
    // The fixed bits mark a random id: version 4, variant 1.
    return {(ids.NextBits() & ~0xF000ULL) | 0x4000, ids.NextBits() >> 2 | 1ULL << 63};
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    std::string digits(text);
    // 36 characters are 32 digits and four dashes. The size is tested first, which keeps the
    // indexes in range.
    if (text.size() == 36 && text[8] == '-' && text[13] == '-' && text[18] == '-' && text[23] == '-') {
        std::erase(digits, '-');
    }
    if (digits.size() != 32) return std::nullopt;

    const auto readHalf = [](const char* first, uint64_t& half) {
        // Parsing stops at the first character that is not a digit, so only 16 good ones reach
        // this end.
        return std::from_chars(first, first + 16, half, 16).ptr == first + 16;
    };
    Guid id;
    return readHalf(&digits[0], id.High) && readHalf(&digits[16], id.Low) ? std::optional(id) : std::nullopt;
}

Guid Guid::Parse(std::string_view text) {
    if (const auto id = TryParse(text)) return *id;
    throw FormatException(fmt::format("\"{}\" is not a GUID", text));
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", High >> 32, High >> 16 & 0xFFFF, High & 0xFFFF, Low >> 48,
                       Low & 0xFFFF'FFFF'FFFF);
}

}  // namespace homeroom
