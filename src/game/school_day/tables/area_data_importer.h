#pragma once

#include <string>
#include <vector>

#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "platform/json/fields.h"

namespace homeroom {

struct SchoolCollectionConfig;

/// One level of one item: the columns that the tables of all areas share.
struct AreaItemEntity {
    int ItemId = 0;
    int ItemOrder = 0;
    std::string Name;
    AreaItemVisualType VisualType{};
    bool InfluencesWholeRoom = false;
    int Level = 0;
    double Cost = 0;
    bool IsGems = false;
    std::string DescriptionKey;

    void Validate() const;
};

struct ClassroomDataEntity : AreaItemEntity {
    /// In the classroom's subject.
    float GainPerTick = 0;
    JSON_FIELDS(ItemId, ItemOrder, Name, VisualType, InfluencesWholeRoom, Level, Cost, IsGems, GainPerTick,
                DescriptionKey);
};

struct FacilityDataEntity : AreaItemEntity {
    /// In happiness.
    float FoodGainPerTick = 0;
    /// Has no effect.
    float FoodReductionResistance = 0;
    JSON_FIELDS(ItemId, ItemOrder, Name, VisualType, InfluencesWholeRoom, Level, Cost, IsGems, FoodGainPerTick,
                FoodReductionResistance, DescriptionKey);
};

/// Turns the areas' tables into the levels of their items.
namespace AreaDataImporter {

/// The items come in the order of their first rows. Rows that contradict each other throw `ContentException`.
std::vector<UpgradeableAreaItemDataObject> ImportClassroom(const std::vector<ClassroomDataEntity>& rows, AreaId area,
                                                           StudentStatKind subject);
std::vector<UpgradeableAreaItemDataObject> ImportFacility(const std::vector<FacilityDataEntity>& rows, AreaId area);

/// Reads every table of every school.
UpgradeableAreaItemData ImportAll(const SchoolCollectionConfig& schools);

}  // namespace AreaDataImporter

}  // namespace homeroom
