#pragma once

#include "game/school_day/ids/school_id.h"
#include "platform/base/type_name.h"
#include "platform/json/content.h"

/// Reads the tables under assets/tables/, anew on every call. A table that is missing or faulty throws
/// `ContentException`. For source files.
namespace homeroom::ImportEntityProvider {

std::string TablePath(std::string_view rowTypeName);
std::string SchoolTablePath(SchoolId school, std::string_view table);

/// A game-wide table is named after its rows: those of tables/GameItems.csv are `GameItemsEntity`.
template <class Row>
std::vector<Row> GetEntity() {
    return json::LoadTable<Row>(TablePath(TypeName<Row>()));
}

/// One of a school's item tables, such as "WC_1" in tables/School001_UpgradeableItemData.WC_1.csv.
template <class Row>
std::vector<Row> GetSchoolEntity(SchoolId school, std::string_view table) {
    return json::LoadTable<Row>(SchoolTablePath(school, table));
}

}  // namespace homeroom::ImportEntityProvider
