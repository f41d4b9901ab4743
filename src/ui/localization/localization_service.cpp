/*
 * Switches the language, stores the choice and looks up terms on top of the global state in
 * Translations. RestoreLanguage has to run before the service is constructed, because the
 * constructor copies the current code into its property.
 */
#include "ui/localization/localization_service.h"

#include "core/logging/logger.h"
#include "platform/files/preferences.h"
#include "platform/widgets/stage.h"
#include "ui/localization/translations.h"

namespace homeroom {
namespace {

constexpr std::string_view LanguageKey = "Language";

}  // namespace

LocalizationService::LocalizationService(Deps deps)
    : Deps(deps), _currentLanguageCode(Translations::CurrentLanguageCode()) {}

const text::Culture& LocalizationService::CurrentCulture() const {
    return text::CultureOf(Translations::CurrentLanguageCode());
}

void LocalizationService::SetCurrentLanguageCode(std::string_view code) {
    Translations::SetCurrentLanguageCode(code);
    // Saves the code that Translations settled on, not the argument, so an unlisted language is
    // stored as the fallback.
    _preferences.SetString(LanguageKey, Translations::CurrentLanguageCode());
    _preferences.Save();
    _stage.Retranslate();
    // Comes last, so subscribers find the choice saved and the stage retranslated.
    _currentLanguageCode.SetValue(Translations::CurrentLanguageCode());
}

std::string LocalizationService::GetTranslation(std::string_view termKey) const {
    if (auto translation = Translations::Find(termKey)) return std::move(*translation);
    std::string term(termKey);
    _logger.Error("Translation TermKey not found.", MakeError<TranslationKeyMissingException>(term));
    return term;
}

void RestoreLanguage(const files::Preferences& preferences, std::string_view deviceLocale) {
    Translations::SetCurrentLanguageCode(preferences.GetString(LanguageKey, deviceLocale));
}

}  // namespace homeroom
