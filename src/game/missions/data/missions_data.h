#pragma once

#include <map>
#include <vector>

#include "game/economy/game_items/reward_item.h"
#include "game/missions/data/mission_requirement.h"
#include "platform/base/ordered_map.h"

namespace homeroom {

class GameItemData;
struct MissionTables;

using MissionRequirements = std::vector<MissionRequirementDto>;

/// A mission that may be drawn for a day, and the type of its first completion requirement.
struct DailyMissionCandidate {
    int MissionId = 0;
    MissionRequirementType RequirementType = MissionRequirementType::AutoUnlock;

    bool operator==(const DailyMissionCandidate&) const = default;
};

/// The mission tables, joined. Every list keeps the order of its rows, and a lookup throws if there are none.
class MissionsData {
public:
    /// As many as a card has room for.
    static constexpr size_t MaxRewardsPerMission = 2;

    MissionsData(const MissionTables& tables, const GameItemData& gameItems);

    std::vector<int> GetMissionBundleIds() const;
    bool HasMissionBundle(int bundleId) const { return _bundles.contains(bundleId); }
    /// Whether the tables can set the mission up: every mission has something to complete.
    bool HasMission(int missionId) const { return _completionRequirements.contains(missionId); }
    const std::vector<int>& GetMissionsForBundle(int bundleId) const { return _bundles.at(bundleId); }
    int GetMissionCountForBundle(int bundleId) const { return int(GetMissionsForBundle(bundleId).size()); }
    const MissionRequirements& GetMissionBundleUnlockRequirements(int bundleId) const;
    bool HasMissionBundleUnlockRequirements(int bundleId) const { return _bundleUnlockRequirements.contains(bundleId); }
    const MissionRequirements& GetMissionUnlockRequirements(int missionId) const;
    bool HasMissionUnlockRequirements(int missionId) const { return _unlockRequirements.contains(missionId); }
    const MissionRequirements& GetMissionCompletionRequirements(int missionId) const;
    const MissionRequirementDto& GetRequirementById(int id) const;
    bool HasRequirement(int id) const { return _requirements.contains(id); }
    const std::vector<RewardItem>& GetRewardForMission(int missionId) const;
    const std::vector<DailyMissionCandidate>& GetDailyMissionRequirementTypePairs() const { return _dailyMissions; }

private:
    void AddRequirements(const MissionTables& tables);

    OrderedMap<int, std::vector<int>> _bundles;
    std::map<int, MissionRequirementDto> _requirements;
    std::map<int, MissionRequirements> _bundleUnlockRequirements;
    std::map<int, MissionRequirements> _unlockRequirements;
    std::map<int, MissionRequirements> _completionRequirements;
    std::map<int, std::vector<RewardItem>> _rewards;
    std::vector<DailyMissionCandidate> _dailyMissions;
};

}  // namespace homeroom
