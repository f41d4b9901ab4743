#pragma once

#include <string>
#include <vector>

#include "game/missions/data/mission_requirement.h"
#include "platform/json/fields.h"

namespace homeroom {

/// A bundle runs its missions in the order of their rows.
struct MissionBundleEntity {
    int BundleId = 0;
    int MissionId = 0;
    JSON_FIELDS(BundleId, MissionId);
};

struct MissionRequirementsEntity {
    int RequirementId = 0;
    MissionRequirementType RequirementType = MissionRequirementType::AutoUnlock;
    std::string SchoolId;
    std::string AreaId;
    int Amount = 0;
    int SubType = 0;
    double RequiredValue = 0;
    JSON_FIELDS(RequirementId, RequirementType, SchoolId, AreaId, Amount, SubType, RequiredValue);
};

struct MissionBundleUnlockRequirementsEntity {
    int MissionBundleUnlockRequirementId = 0;
    int MissionBundleId = 0;
    int RequirementId = 0;
    JSON_FIELDS(MissionBundleUnlockRequirementId, MissionBundleId, RequirementId);
};

struct MissionUnlockRequirementsEntity {
    int MissionUnlockRequirementId = 0;
    int MissionId = 0;
    int RequirementId = 0;
    JSON_FIELDS(MissionUnlockRequirementId, MissionId, RequirementId);
};

struct MissionCompletionRequiremetsEntity {
    int MissionCompletionRequirementId = 0;
    int MissionId = 0;
    int RequirementId = 0;
    JSON_FIELDS(MissionCompletionRequirementId, MissionId, RequirementId);
};

struct MissionRewardsEntity {
    int MissionId = 0;
    /// A row of the table of game items, which also gives the reward its sub-type.
    int RewardType = 0;
    int SubType = 0;
    double Amount = 0;
    JSON_FIELDS(MissionId, RewardType, SubType, Amount);
};

struct DailyMissionsEntity {
    int MissionId = 0;
    JSON_FIELDS(MissionId);
};

/// The rows of the mission tables, as the files hold them.
struct MissionTables {
    std::vector<MissionBundleEntity> Bundles;
    std::vector<MissionRequirementsEntity> Requirements;
    std::vector<MissionBundleUnlockRequirementsEntity> BundleUnlockRequirements;
    std::vector<MissionUnlockRequirementsEntity> UnlockRequirements;
    std::vector<MissionCompletionRequiremetsEntity> CompletionRequirements;
    std::vector<MissionRewardsEntity> Rewards;
    std::vector<DailyMissionsEntity> DailyMissions;

    static MissionTables Load();
};

/// Fills the tables from code. The game itself only reads them.
class MissionAdder {
public:
    explicit MissionAdder(MissionTables& tables) : _tables(tables) {}

    /// The mission is unlocked by requirement 1, and completed by a new requirement with the mission's own id.
    void AddDailyMission(int missionId, MissionRequirementType requirementType, int requirementSubType,
                         double requiredValue, int rewardType, int rewardSubType, double rewardAmount);

private:
    MissionTables& _tables;
};

}  // namespace homeroom
