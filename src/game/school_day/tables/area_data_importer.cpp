/*
 * Turns the tables of each school into items with their levels. `ImportSchool` pairs tables with
 * areas, `ImportTable` loads the rows and adds the table's path to import errors, and `AddLevel`
 * groups the rows into items. `Checked` then tests the finished list, because gaps and missing
 * items can only be seen once the last row is in. A contradiction ends the whole import with an
 * exception, so no partial data is returned.
 */
#include "game/school_day/tables/area_data_importer.h"

#include <cmath>

#include "game/school_day/schools/school_config.h"
#include "game/school_day/tables/import_entity_provider.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

using Items = std::vector<UpgradeableAreaItemDataObject>;

// Names the item and its area in the message. `ImportTable` puts the path of the table in front.
void Require(bool condition, AreaItemId item, std::string_view rule) {
    if (!condition) throw ContentException(text::Format("item {0} of {1}: {2}", item.ItemId, item.AreaId, rule));
}

// The rows of an item need not be adjacent, as the item is looked up by its id and area.
// `VisualType` and `ItemOrder` are taken from its first row, everything else from the row of each
// level.
void AddLevel(Items& items, AreaId area, const AreaItemEntity& row, StatGains gains) {
    const AreaItemId id(row.ItemId, area);
    auto item = std::ranges::find(items, id, &UpgradeableAreaItemDataObject::AreaItemId);
    // Inserting at the end keeps the items in the order of their first rows. The result of
    // `insert` is needed because growing the vector invalidates the old iterator.
    if (item == items.end()) item = items.insert(item, {id, row.VisualType, {}, row.ItemOrder});

    // Has to come before the assignment, which would silently replace the earlier row.
    Require(!item->Levels.contains(row.Level), id, "a level occurs twice");
    item->Levels[row.Level] = {.Level = row.Level,
                               .Cost = row.Cost,
                               .StatGainPerTick = std::move(gains),
                               .InfluencesWholeRoom = row.InfluencesWholeRoom,
                               .IsPremium = row.IsGems,
                               .NameLocaKey = row.Name,
                               .DescriptionLocaKey = row.DescriptionKey};
}

Items Checked(Items items) {
    for (const auto& item : items) {
        // There is at least one level to read, since `AddLevel` creates an item and its first
        // level together.
        const auto& first = item.Levels.begin()->second;
        // The first level sets the start, so an item may begin at 0 or at 1. With levels 1, 2 and
        // 4 the check fails at 4, where 3 is expected.
        int expected = first.Level;
        for (const auto& [number, level] : item.Levels) {
            Require(number == expected++, item.AreaItemId, "its levels have a gap");
            Require(level.IsPremium == first.IsPremium && level.InfluencesWholeRoom == first.InfluencesWholeRoom,
                    item.AreaItemId, "IsGems and InfluencesWholeRoom have to be the same at every level");
        }
    }
    // This also refuses an empty table, for which the count is 0.
    if (std::ranges::count(items, 1, &UpgradeableAreaItemDataObject::ItemOrder) != 1) {
        throw ContentException("exactly one item needs ItemOrder 1");
    }
    return items;
}

template <class Row>
Items ImportTable(SchoolId school, std::string_view table, auto import) {
    // Loading stays outside the `try`, so only errors of the import step get the path added here.
    const auto rows = ImportEntityProvider::GetSchoolEntity<Row>(school, table);
    try {
        return import(rows);
    } catch (const ContentException& error) {
        throw ContentException(ImportEntityProvider::SchoolTablePath(school, table) + ": " + error.Message());
    }
}

void ImportSchool(const SchoolConfig& school, IUpgradeableAreaItemDataRaw& data) {
    const auto& areas = school.Areas;
    // Tables go by a classroom's place in the list, counted from 1, so the third classroom reads
    // `Classroom_3`. Reordering the list would give the areas other tables.
    int number = 0;
    for (const AreaId area : areas.Classrooms) {
        const StudentStatKind subject = areas.StatsAreaDescriptionById(area).StudentStatKind;
        data.AddItemDataRange(ImportTable<ClassroomDataEntity>(
            school.SchoolId, text::Format("Classroom_{0}", ++number),
            [&](const auto& rows) { return AreaDataImporter::ImportClassroom(rows, area, subject); }));
    }

    // One table is read for each kind of facility and goes to the first area of that kind, so each
    // of these lists needs at least one entry.
    const std::pair<std::string_view, AreaId> facilities[] = {{"Cafeteria_1", areas.Cafeterias.front()},
                                                              {"Hallway_1", areas.Hallways.front()},
                                                              {"BusStop_1", areas.BusStops.front()},
                                                              {"WC_1", areas.Wcs.front()}};
    for (const auto& [table, area] : facilities) {
        data.AddItemDataRange(ImportTable<FacilityDataEntity>(school.SchoolId, table, [id = area](const auto& rows) {
            return AreaDataImporter::ImportFacility(rows, id);
        }));
    }
}

}  // namespace

void AreaItemEntity::Validate() const {
    json::Require(ItemId >= 1, "ItemId starts at 1");
    json::Require(Level >= 0, "Level must not be negative");
    // The cost is a double, so fractions have to be refused by comparison: 12.5 fails because its
    // floor is 12.
    json::Require(Cost >= 0 && Cost == std::floor(Cost), "Cost must be a whole number");
    json::Require(!Name.empty(), "an item needs a name");
}

Items AreaDataImporter::ImportClassroom(const std::vector<ClassroomDataEntity>& rows, AreaId area,
                                        StudentStatKind subject) {
    Items items;
    for (const auto& row : rows) {
        AddLevel(items, area, row, {{subject, row.GainPerTick}});
    }
    return Checked(std::move(items));
}

Items AreaDataImporter::ImportFacility(const std::vector<FacilityDataEntity>& rows, AreaId area) {
    Items items;
    for (const auto& row : rows) {
        // The gain counts as happiness in every facility, the hallway and the bus stop included,
        // whatever the column's name suggests.
        AddLevel(items, area, row, {{StudentStatKind::Happiness, row.FoodGainPerTick}});
    }
    return Checked(std::move(items));
}

UpgradeableAreaItemData AreaDataImporter::ImportAll(const SchoolCollectionConfig& schools) {
    UpgradeableAreaItemData data;
    for (const SchoolConfig& school : schools.Schools) {
        ImportSchool(school, data);
    }
    return data;
}

}  // namespace homeroom
