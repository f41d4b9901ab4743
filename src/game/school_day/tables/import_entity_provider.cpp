/*
 * Builds the paths of the table files, either from the name of a row type or from a school and a
 * table.
 */
#include "game/school_day/tables/import_entity_provider.h"

#include "platform/text/format.h"

namespace homeroom::ImportEntityProvider {

std::string TablePath(std::string_view rowTypeName) {
    constexpr std::string_view suffix = "Entity";
    // `homeroom::GameItemsEntity` loses everything up to the last colon, then the suffix, which
    // leaves `tables/GameItems.csv`.
    if (const size_t scopeEnd = rowTypeName.rfind(':'); scopeEnd != std::string_view::npos) {
        rowTypeName.remove_prefix(scopeEnd + 1);
    }
    if (rowTypeName.ends_with(suffix)) rowTypeName.remove_suffix(suffix.size());
    return text::Format("tables/{0}.csv", rowTypeName);
}

std::string SchoolTablePath(SchoolId school, std::string_view table) {
    // Every school other than the first gets number 2, which is padded to `School002`.
    const int number = school == SchoolGlossary::FirstSchool ? 1 : 2;
    return text::Format("tables/School{0:D3}_UpgradeableItemData.{1}.csv", number, table);
}

}  // namespace homeroom::ImportEntityProvider
