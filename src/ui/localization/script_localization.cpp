/*
 * Looks up a term in the current language; a missing one gives an empty string.
 */
#include "ui/localization/script_localization.h"

#include "ui/localization/translations.h"

namespace homeroom::ScriptLocalization {

std::string Translate(std::string_view term) {
    return Translations::Find(term).value_or("");
}

}  // namespace homeroom::ScriptLocalization
