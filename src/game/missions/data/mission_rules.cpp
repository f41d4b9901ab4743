/*
 * Joins the mission tables and refuses them at the first broken rule. JoinAndCheck builds
 * MissionsData, whose constructor already rejects dangling references, and then lets Checker walk
 * the bundles and the daily missions. Both walks lead to CheckMission, which passes the mission's
 * goal on to CheckRequirement; a bundle's unlock requirements go there directly. The lookups of
 * MissionsData take part in the check, since they throw for a bundle or mission without rows.
 */
#include "game/missions/data/mission_rules.h"

#include <set>

#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/missions/daily/daily_missions_pool_model.h"
#include "game/school_day/schools/school_config.h"
#include "platform/text/format.h"

namespace homeroom::mission_rules {
namespace {

using enum MissionRequirementType;

void Require(bool condition, int id, std::string_view rule) {
    if (!condition) throw ContentException(text::Format("{0}: {1}.", id, rule));
}

struct Checker {
    const MissionsData& Data;
    const SchoolCollectionConfig& Schools;
    const IUpgradeableAreaItemData& Items;

    void CheckBundles() const {
        auto ids = Data.GetMissionBundleIds();
        // Sorting keeps the order of the rows out of the comparison, which catches missing and
        // surplus ids alike.
        std::ranges::sort(ids);
        if (ids != std::vector{1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000}) {
            throw ContentException("the bundles must be 1000, 2000 and so on to 9000.");
        }
        for (const int bundleId : ids) {
            // The lookup throws for a bundle without unlock rows, so each needs at least one, if
            // only an AutoUnlock.
            for (const auto& requirement : Data.GetMissionBundleUnlockRequirements(bundleId)) {
                CheckRequirement(requirement);
            }
            for (const int missionId : Data.GetMissionsForBundle(bundleId)) {
                CheckMission(missionId);
            }
        }
    }

    void CheckDailyMissions() const {
        std::set<MissionRequirementType> types;
        for (const auto& [missionId, type] : Data.GetDailyMissionRequirementTypePairs()) {
            CheckMission(missionId);
            types.insert(type);
        }
        // A draw first drops the types of the active missions, then each type it draws. With 6
        // types, 3 active and 2 just drawn, the third slot still has 1 to choose from.
        if (std::ssize(types) < 2 * DailyMissionsPoolModel::TargetMissionSlotCount) {
            throw ContentException("the daily missions need enough types for two days without a repeat.");
        }
    }

    void CheckMission(int id) const {
        // A card has nothing to show for a mission that is still locked.
        for (const auto& requirement : Data.GetMissionUnlockRequirements(id)) {
            Require(requirement.RequirementType == AutoUnlock, id, "only AutoUnlock may unlock a mission");
        }
        const auto& goals = Data.GetMissionCompletionRequirements(id);
        // Comes before the checks of front(), which look at the first goal only and would miss a
        // second.
        Require(goals.size() == 1, id, "a mission has one completion requirement");
        Require(goals.front().RequirementType != AutoUnlock, id, "AutoUnlock cannot complete a mission");
        Require(goals.front().RequiredValue > 0, id, "the required value must be positive");
        CheckRequirement(goals.front());
        // GetRewardForMission throws if there is no reward, so a mission has to have one or two.
        Require(Data.GetRewardForMission(id).size() <= MissionsData::MaxRewardsPerMission, id,
                "more rewards than a card can show");
    }

    void CheckRequirement(const MissionRequirementDto& row) const {
        switch (row.RequirementType) {
            case HaveCash:
            case ReachReputation:
            case PrestigeReached: AreasOf(row); break;
            case BuildRoom: CheckRoomToBuild(row); break;
            // Buying and upgrading read the row differently: RequiredValue is the number of items
            // to buy, but the level to reach when upgrading, where Amount is the number. Amount 3
            // with RequiredValue 25 asks for three items that can reach level 25.
            case BuyItemInClass: CheckItems(row, row.RequiredValue, 1); break;
            case UpgradeItemInClass: CheckItems(row, row.Amount, row.RequiredValue); break;
            default: break;
        }
    }

    // Throws for a row that names no school or an unknown one. The result refers into Schools and
    // is not a copy.
    const SchoolAreasConfig& AreasOf(const MissionRequirementDto& row) const {
        const auto school = std::ranges::find(Schools.Schools, row.RequiredSchool(), &SchoolConfig::SchoolId);
        Require(school != Schools.Schools.end(), row.Id, "there is no such school");
        return school->Areas;
    }

    AreaId AreaOf(const MissionRequirementDto& row) const {
        Require(Contains(AreasOf(row).Areas(), row.RequiredArea()), row.Id, "the school has no such area");
        return row.RequiredArea();
    }

    void CheckRoomToBuild(const MissionRequirementDto& row) const {
        const SchoolAreasConfig& areas = AreasOf(row);
        const AreaId area = AreaOf(row);
        // The tutorials only pretend to build the first classroom and the teachers' room.
        const bool isThereAnyway = Contains(areas.InitialActiveAreas, area) || Contains(areas.TeacherRooms, area);
        Require(Contains(areas.ConstructableAreas(), area) && !isThereAnyway, row.Id, "the area cannot be built");
        Require(row.RequiredValue == 1, row.Id, "a room is built once");
    }

    // Counts the items of the area that have the wanted type and can reach the level. This is what
    // the area offers, not what a player owns: with 4 such items, a count of 4 passes and 5
    // throws.
    void CheckItems(const MissionRequirementDto& row, double count, double level) const {
        const auto canCount = [&](AreaItemId item) {
            return Items.GetTypeByAreaItemId(item) == AreaItemVisualType(row.SubType) &&
                   Items.GetMaxLevel(item) >= level;
        };
        const auto available = std::ranges::count_if(Items.GetItemsByArea(AreaOf(row)), canCount);
        Require(count > 0 && available >= count, row.Id, "the area lacks items of that kind and level");
    }
};

}  // namespace

MissionsData JoinAndCheck(const MissionTables& tables, const GameItemData& gameItems,
                          const SchoolCollectionConfig& schools, const IUpgradeableAreaItemData& items) {
    // The join is inside the try as well, so a duplicate id or a dangling reference is reported
    // like a broken rule, with the tables named in front.
    try {
        MissionsData data(tables, gameItems);
        const Checker checker{data, schools, items};
        checker.CheckBundles();
        checker.CheckDailyMissions();
        return data;
    } catch (const Exception& error) {
        throw ContentException("tables/Mission*.csv: " + error.Message());
    }
}

}  // namespace homeroom::mission_rules
