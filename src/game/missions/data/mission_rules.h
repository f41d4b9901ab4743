#pragma once

#include "game/missions/data/missions_data.h"

namespace homeroom {

class IUpgradeableAreaItemData;
struct SchoolCollectionConfig;

/// What the mission tables have to keep to, so that every mission can be shown, completed and paid.
namespace mission_rules {

/// Joins the tables. Throws `ContentException`, which names the first broken rule and the id that breaks it.
MissionsData JoinAndCheck(const MissionTables& tables, const GameItemData& gameItems,
                          const SchoolCollectionConfig& schools, const IUpgradeableAreaItemData& items);

}  // namespace mission_rules
}  // namespace homeroom
