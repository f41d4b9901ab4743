/*
 * Keeps the language list, the term tables and the current language for the whole process.
 * SetCurrentLanguageCode moves an index into the list, and Find follows it to a table that is
 * loaded on first use and then kept.
 */
#include "ui/localization/translations.h"

#include <algorithm>

#include "platform/base/assets.h"
#include "platform/base/error_log.h"
#include "platform/json/content.h"
#include "platform/text/format.h"
#include "platform/text/terms.h"

namespace homeroom::Translations {
namespace {

// Index into Languages(), which therefore needs at least one entry.
size_t currentLanguage = 0;

Table Load(std::string_view code) {
    const auto path = text::Format("text/{0}.txt", code);
    return text::ParseTerms(path, assets::Read(path));
}

}  // namespace

const std::vector<Language>& Languages() {
    static const auto languages = json::LoadAsset<std::vector<Language>>("config/languages.json");
    return languages;
}

const Table& TableOf(std::string_view code) {
    // Entries of a std::map do not move, so returned references stay valid while further languages
    // load.
    static std::map<std::string, Table, std::less<>> tables;
    const auto loaded = tables.find(code);
    return loaded != tables.end() ? loaded->second : tables.emplace(code, Load(code)).first->second;
}

const std::string& CurrentLanguageCode() {
    return Languages()[currentLanguage].Code;
}

void SetCurrentLanguageCode(std::string_view code) {
    // Cuts "de_AT" to "de". Without a separator find_first_of gives npos, and substr keeps the
    // whole code.
    const auto found = std::ranges::find(Languages(), code.substr(0, code.find_first_of("-_")), &Language::Code);
    currentLanguage = found == Languages().end() ? 0 : found - Languages().begin();
    text::SetCurrentCulture(text::CultureOf(CurrentLanguageCode()));
}

std::optional<std::string> Find(std::string_view term) {
    const auto& table = TableOf(CurrentLanguageCode());
    const auto found = table.find(term);
    return found == table.end() ? std::nullopt : std::optional(found->second);
}

std::string ForLabel(std::string_view term) {
    if (auto translation = Find(term)) return std::move(*translation);
    error_log::Write(text::Format("A view names the missing term \"{0}\".", term));
    return std::string(term);
}

}  // namespace homeroom::Translations
