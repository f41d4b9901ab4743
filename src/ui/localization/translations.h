#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/fields.h"

namespace homeroom {

struct Language {
    std::string Code;
    /// In the language itself.
    std::string DisplayName;
    JSON_FIELDS(Code, DisplayName);
};

/// The texts of assets/text/ and the language in which they are shown. They need no scope, because the consent panel
/// comes before the first one.
namespace Translations {

using Table = std::map<std::string, std::string, std::less<>>;

/// The first is the one to fall back on.
const std::vector<Language>& Languages();
const Table& TableOf(std::string_view code);

const std::string& CurrentLanguageCode();
/// Takes a language code or a locale name ("de_AT"). The number and time forms follow the language.
void SetCurrentLanguageCode(std::string_view code);

std::optional<std::string> Find(std::string_view term);
/// For a term that a view names. A missing one is logged, and stands in for its own text.
std::string ForLabel(std::string_view term);

}  // namespace Translations
}  // namespace homeroom
