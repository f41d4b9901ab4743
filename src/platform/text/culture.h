#pragma once

#include <string_view>

namespace homeroom::text {

/// How a language writes numbers and dates.
struct Culture {
    std::string_view Name;
    std::string_view DecimalSeparator = ".";
    std::string_view GroupSeparator = ",";
    std::string_view ShortDatePattern = "MM/dd/yyyy";
    std::string_view ShortTimePattern = "HH:mm";
    std::string_view LongTimePattern = "HH:mm:ss";
};

/// For text that a program reads back, and the default wherever a culture can be left out.
const Culture& InvariantCulture();
const Culture& EnglishCulture();
const Culture& GermanCulture();

/// The culture of a language code or locale name ("de", "de-AT", "de_DE"); English for any that the game lacks.
const Culture& CultureOf(std::string_view languageCode);

/// The device's culture, for numbers and dates that the player reads. English until it is set.
const Culture& CurrentCulture();
void SetCurrentCulture(const Culture& culture);

}  // namespace homeroom::text
