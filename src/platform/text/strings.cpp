/*
 * Splits, joins, trims, compares and parses UTF-8 text byte by byte, without a locale. Functions
 * that only narrow a text return views into the caller's memory, which must outlive them; those
 * that change it build new strings. The three number parsers share one template, which trims first
 * and accepts a text only as a whole.
 */
#include "platform/text/strings.h"

#include <charconv>
#include <cmath>

namespace homeroom::text {
namespace {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
constexpr int CaseDistance = 'a' - 'A';

// In UTF-8 the accented capitals of Latin-1 are this lead byte followed by one of the range below.
constexpr unsigned char Latin1Lead = 0xC3;
constexpr int FirstAccentedCapital = 0x80;
constexpr int LastAccentedCapital = 0x9E;
// Its small-letter counterpart, 0xB7, is the division sign; leaving this value out keeps both
// signs unchanged.
constexpr int MultiplicationSign = 0x97;

bool IsCapital(int byte, bool followsLatin1Lead) {
    if (!followsLatin1Lead) return byte >= 'A' && byte <= 'Z';
    return byte >= FirstAccentedCapital && byte <= LastAccentedCapital && byte != MultiplicationSign;
}

std::string ChangeCase(std::string_view text, bool toUpper) {
    std::string result;
    bool followsLatin1Lead = false;
    for (const unsigned char byte : text) {
        // Tests the capital that the byte would have. For "é", 0xC3 0xA9, the second byte gives
        // 0x89, which is in range and becomes "É". The arithmetic is in `int`, so small bytes go
        // negative instead of wrapping.
        const int capital = toUpper ? byte - CaseDistance : byte;
        const int changed = toUpper ? capital : capital + CaseDistance;
        result += static_cast<char>(IsCapital(capital, followsLatin1Lead) ? changed : byte);
        followsLatin1Lead = byte == Latin1Lead;
    }
    return result;
}

bool IsContinuationByte(char byte) {
    return (byte & 0xC0) == 0x80;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` knows no plus sign. "+-5" keeps its plus and so fails, instead of being read as
    // -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `from_chars` also reads "inf" and "nan" for a `double`; the last test turns them away.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end = 0; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::string_view separator, std::span<const std::string> pieces) {
    std::string result;
    for (const auto& piece : pieces) {
        // The first piece is told by its address, not by an empty result, so an empty first piece
        // is still followed by a separator.
        if (&piece != pieces.data()) result += separator;
        result += piece;
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever, so it leaves the text as it is. Inserted text is
    // not searched again.
    for (size_t at = 0; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string_view FirstCharacters(std::string_view text, size_t count) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The count goes down only at the first byte of a character. For two characters of "né!"
        // the cut falls at index 3, after both bytes of "é".
        if (!IsContinuationByte(text[i]) && count-- == 0) return text.substr(0, i);
    }
    return text;
}

std::string ToLower(std::string_view text) {
    return ChangeCase(text, false);
}

std::string ToUpper(std::string_view text) {
    return ChangeCase(text, true);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Comparing sizes first is sound because `ChangeCase` replaces byte for byte and keeps the
    // length.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<int64_t> ParseInt64(std::string_view text) {
    return Parse<int64_t>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

}  // namespace homeroom::text
