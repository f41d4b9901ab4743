#pragma once

#include <string>

/// Amounts as short texts. The suffixes are the same in every language.
namespace homeroom::NumberFormatter {

/// Makes `MinifyFormat` write "1.2E+004".
inline bool UseScientificNotation = false;

/// Three significant digits and a suffix: "12.3K", "1M", "2.5aa", with a decimal point in every language. Negative
/// amounts take no suffix.
std::string MinifyFormat(double number);

/// A whole number with a blank between the groups: "1 234".
std::string FormatSuperCash(double number);

/// "01:02:05"; the hours go on past 24.
std::string ConvertTimeToHoursMinuteSeconds(double seconds);

}  // namespace homeroom::NumberFormatter
