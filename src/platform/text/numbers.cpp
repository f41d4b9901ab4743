/*
 * Turns integers and floating-point numbers into text by way of decimal digits. Each
 * `FormatNumber` builds a `Decimal` from its value, except for an integer without a format and for
 * values that are not finite, which become text at once. `Write` then picks the layout: general, a
 * picture, or a letter with an optional precision. The plain and scientific writers round the
 * digits first and place signs, separators and padding afterwards, so what they print always
 * follows from the rounded number.
 */
#include "platform/text/numbers.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "platform/base/errors.h"
#include "platform/text/strings.h"

namespace homeroom::text {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// The largest `uint64_t`, 18446744073709551615, has 20 digits, so the general format never rounds
// an integer or gives it an exponent.
constexpr int IntegerDigits = 20;
constexpr int DefaultDecimals = 2;
constexpr int DefaultScientificDecimals = 6;
// 0.0001 has the digit "1" and the point -3 and is still written plainly; 0.00001 has the point -4
// and becomes "1E-05".
constexpr int SmallestPlainPoint = -3;
constexpr int GroupSize = 3;

/// A number as decimal digits. Rounding these, not the binary value, is what makes 1.005 round to 1.01.
struct Decimal {
    bool Negative = false;
    /// Without leading or trailing zeros; empty for zero.
    std::string Digits;
    /// How many digits stand before the decimal point.
    int Point = 0;

    int Size() const { return static_cast<int>(Digits.size()); }
    // Places outside the stored digits read as '0', which lets the writers pad on both sides
    // without checking bounds.
    char At(int index) const { return index >= 0 && index < Size() ? Digits[index] : '0'; }
};

/// The places of a number written without an exponent.
struct Places {
    int MinInteger = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool Grouped = false;
};

// When all digits are zeros, `find_last_not_of` gives `npos`, adding 1 wraps to 0 and everything
// is erased. The fresh `Decimal` also drops the sign, so zero is never written as "-0".
Decimal Normalized(Decimal number) {
    number.Digits.erase(number.Digits.find_last_not_of('0') + 1);
    return number.Digits.empty() ? Decimal{} : number;
}

// 1200 becomes the digits "12" with the point 4.
Decimal FromInteger(bool negative, uint64_t magnitude) {
    const auto digits = std::to_string(magnitude);
    return Normalized({negative, digits, static_cast<int>(digits.size())});
}

Decimal FromReal(double value, int significantDigits) {
    // The first digit stands before the point, hence one decimal less than the significant digits.
    // 1234.5 gives "1.23450000000000e+03", which ends as "12345" with the point 4.
    const auto scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const auto e = scientific.find('e');
    return Normalized({value < 0, Replace(scientific.substr(0, e), ".", ""), std::stoi(scientific.substr(e + 1)) + 1});
}

// Halves go away from zero.
Decimal RoundedToDigits(Decimal number, int count) {
    // The number is then below a tenth of the last place kept, so it can only round to zero. A
    // count of 0 goes on, because 0.6 without decimals must still become 1.
    if (count < 0) return {};
    if (count >= number.Size()) return number;
    const bool up = number.At(count) >= '5';
    number.Digits.resize(count);
    if (!up) return Normalized(number);
    // Nines that are rounded up turn into zeros, which are not stored: 1.96 to two digits goes
    // from "19" to "1" to "2". If only nines were left, 9.99 becomes "1" with the point 2, which
    // is 10.
    number.Digits.erase(number.Digits.find_last_not_of('9') + 1);
    if (number.Digits.empty()) return {number.Negative, "1", number.Point + 1};
    ++number.Digits.back();
    return number;
}

std::string WritePlain(Decimal number, Places places, const Culture& culture) {
    // Round before looking at the sign and the point: -0.001 with two decimals loses its minus,
    // and 9.99 may gain an integer place.
    number = RoundedToDigits(number, number.Point + places.MaxDecimals);
    std::string result = number.Negative ? "-" : "";
    for (int place = std::max(number.Point, places.MinInteger); place > 0; --place) {
        result += number.At(number.Point - place);
        // Places count down to 1 at the units, so a separator follows places 4, 7 and so on:
        // "1,234,567".
        if (places.Grouped && place > 1 && place % GroupSize == 1) result += culture.GroupSeparator;
    }
    const int decimals = std::max(number.Size() - number.Point, places.MinDecimals);
    if (decimals > 0) result += culture.DecimalSeparator;
    for (int place = 0; place < decimals; ++place) {
        result += number.At(number.Point + place);
    }
    return result;
}

std::string WriteScientific(Decimal number, Places mantissa, int exponentDigits, const Culture& culture) {
    number = RoundedToDigits(number, mantissa.MaxDecimals + 1);
    // Read after rounding, since that can raise the exponent, as when 9.99 becomes 1E+001. Setting
    // the point to 1 then leaves one digit before it.
    const int exponent = number.Digits.empty() ? 0 : number.Point - 1;
    number.Point = 1;
    return fmt::format("{}E{:+0{}}", WritePlain(number, mantissa, culture), exponent, exponentDigits + 1);
}

std::string WriteGeneral(Decimal number, int digits, const Culture& culture) {
    number = RoundedToDigits(number, digits);
    if (number.Point > digits || number.Point < SmallestPlainPoint) {
        return WriteScientific(number, {.MaxDecimals = digits - 1}, 2, culture);
    }
    // The decimals allowed shrink as the integer part grows, which keeps the total at `digits`
    // significant digits.
    return WritePlain(number, {.MaxDecimals = digits - number.Point}, culture);
}

// A picture such as "0.##", "00" or "#,##0.0".
Places ReadPicture(std::string_view picture) {
    // Without a point both positions are clamped to the end, so the decimals are empty and
    // `substr` stays in range. "#,##0.0" gives one integer digit at least, exactly one decimal,
    // and grouping.
    const auto point = std::min(picture.find('.'), picture.size());
    const auto integer = picture.substr(0, point);
    const auto decimals = picture.substr(std::min(point + 1, picture.size()));
    return {.MinInteger = static_cast<int>(std::ranges::count(integer, '0')),
            .MinDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .MaxDecimals = static_cast<int>(decimals.size()),
            .Grouped = Contains(integer, ",")};
}

std::string Write(const Decimal& number, int significantDigits, std::string_view format, const Culture& culture) {
    if (format.empty()) return WriteGeneral(number, significantDigits, culture);
    if (format.find_first_not_of("0#.,") == std::string_view::npos) {
        return WritePlain(number, ReadPicture(format), culture);
    }
    const auto precision = ParseInt(format.substr(1));
    // An empty optional compares as less than 0, so a lone letter needs its own test. "F" takes
    // the default decimals, while "Fx" and "F-1" end in the exception.
    if (format.size() == 1 || precision >= 0) {
        const int decimals = precision.value_or(format[0] == 'E' ? DefaultScientificDecimals : DefaultDecimals);
        switch (format[0]) {
            case 'D': return WritePlain(number, {.MinInteger = std::max(precision.value_or(1), 1)}, culture);
            case 'E': return WriteScientific(number, {1, decimals, decimals}, 3, culture);
            case 'F': return WritePlain(number, {1, decimals, decimals}, culture);
            case 'N': return WritePlain(number, {1, decimals, decimals, true}, culture);
            default: break;
        }
    }
    throw FormatException(fmt::format("Unknown number format \"{}\"", format));
}

std::string WriteReal(double value, int significantDigits, std::string_view format, const Culture& culture) {
    // These have no digits or exponent for `FromReal` to take apart.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    return Write(FromReal(value, significantDigits), significantDigits, format, culture);
}

}  // namespace

std::string FormatNumber(int64_t value, std::string_view format, const Culture& culture) {
    if (format.empty()) return std::to_string(value);
    // Negating as unsigned also works for the smallest `int64_t`, whose magnitude does not fit the
    // signed type.
    const auto bits = static_cast<uint64_t>(value);
    return Write(FromInteger(value < 0, value < 0 ? -bits : bits), IntegerDigits, format, culture);
}

std::string FormatNumber(uint64_t value, std::string_view format, const Culture& culture) {
    return Write(FromInteger(false, value), IntegerDigits, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    // Seven digits hide what widening to `double` brings to light: 0.1f is written as 0.1, not
    // 0.100000001490116.
    return WriteReal(value, FloatDigits, format, culture);
}

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return WriteReal(value, DoubleDigits, format, culture);
}

}  // namespace homeroom::text
