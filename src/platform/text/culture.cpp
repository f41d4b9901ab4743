/*
 * Holds the fixed number and date conventions and one changeable current culture, which starts as
 * English.
 */
#include "platform/text/culture.h"

#include "platform/text/strings.h"

namespace homeroom::text {
namespace {

constexpr Culture Invariant;
constexpr Culture English{
    .Name = "en-US", .ShortDatePattern = "M/d/yyyy", .ShortTimePattern = "h:mm tt", .LongTimePattern = "h:mm:ss tt"};
constexpr Culture German{
    .Name = "de-DE", .DecimalSeparator = ",", .GroupSeparator = ".", .ShortDatePattern = "dd.MM.yyyy"};

Culture current = English;

}  // namespace

const Culture& InvariantCulture() {
    return Invariant;
}

const Culture& EnglishCulture() {
    return English;
}

const Culture& GermanCulture() {
    return German;
}

const Culture& CultureOf(std::string_view languageCode) {
    // Cuts at the first separator, so "de_DE" becomes "de"; without one the whole code is
    // compared.
    const auto language = languageCode.substr(0, languageCode.find_first_of("-_"));
    return EqualsIgnoreCase(language, "de") ? German : English;
}

const Culture& CurrentCulture() {
    return current;
}

void SetCurrentCulture(const Culture& culture) {
    // Copies the struct but not the characters its views point to, which must outlive their use.
    // References from CurrentCulture see the change.
    current = culture;
}

}  // namespace homeroom::text
