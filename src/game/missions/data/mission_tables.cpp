/*
 * Loads the rows of the mission tables, and can add a daily mission to them from code as a set of
 * linked rows.
 */
#include "game/missions/data/mission_tables.h"

#include "game/school_day/tables/import_entity_provider.h"

namespace homeroom {
namespace {

constexpr int AutoUnlockRequirementId = 1;

}  // namespace

MissionTables MissionTables::Load() {
    using ImportEntityProvider::GetEntity;
    return {GetEntity<MissionBundleEntity>(),
            GetEntity<MissionRequirementsEntity>(),
            GetEntity<MissionBundleUnlockRequirementsEntity>(),
            GetEntity<MissionUnlockRequirementsEntity>(),
            GetEntity<MissionCompletionRequiremetsEntity>(),
            GetEntity<MissionRewardsEntity>(),
            GetEntity<DailyMissionsEntity>()};
}

// Requirement 1 is not added here, so the tables have to hold it, and missionId must not be taken
// as a requirement id, or the join throws. Mission 500 is completed by the new requirement 500.
void MissionAdder::AddDailyMission(int missionId, MissionRequirementType requirementType, int requirementSubType,
                                   double requiredValue, int rewardType, int rewardSubType, double rewardAmount) {
    _tables.DailyMissions.push_back({missionId});
    _tables.UnlockRequirements.push_back({missionId, missionId, AutoUnlockRequirementId});
    _tables.CompletionRequirements.push_back({missionId, missionId, missionId});
    // The two empty fields are the school and the area, so a kind that needs either fails the
    // content check.
    _tables.Requirements.push_back({missionId, requirementType, {}, {}, 0, requirementSubType, requiredValue});
    _tables.Rewards.push_back({missionId, rewardType, rewardSubType, rewardAmount});
}

}  // namespace homeroom
