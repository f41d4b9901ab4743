#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// All text is UTF-8.
namespace homeroom::text {

/// Keeps empty pieces, so n separators always give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::string_view separator, std::span<const std::string> pieces);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);

/// A view into `text` without the white space at its ends.
std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
/// A view of at most the first `count` characters; never cuts one in half.
std::string_view FirstCharacters(std::string_view text, size_t count);

/// Case covers ASCII and the accented letters of Latin-1.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// The whole text, white space aside, as a number in the invariant culture; nothing if it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace homeroom::text
