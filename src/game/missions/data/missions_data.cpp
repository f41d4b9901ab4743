/*
 * Turns the flat mission tables into maps by id, so that a mission's or bundle's rows can be
 * looked up directly. The constructor does all the joining: rewards and bundles, then the
 * requirements, and last the daily missions, which need the finished completion lists. The lookups
 * then return references into the maps, which are good no longer than the object itself.
 */
#include "game/missions/data/missions_data.h"

#include <ranges>

#include "extensions/enumerable_extensions.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/missions/data/mission_tables.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

// An empty cell becomes an empty optional, by which RequiredArea and RequiredSchool can tell that
// the row names none.
template <class Id>
std::optional<Id> IdUnlessEmpty(std::string_view value) {
    return value.empty() ? std::nullopt : std::optional(Id(value));
}

// Failure comes first because callers have to name it, while Value follows from the map. The id
// fills the {0} of the message.
template <class Failure, class Value>
const Value& Lookup(const std::map<int, Value>& values, int id, std::string_view message) {
    const auto found = values.find(id);
    if (found == values.end()) throw Failure(text::Format(message, id));
    return found->second;
}

}  // namespace

MissionsData::MissionsData(const MissionTables& tables, const GameItemData& gameItems) {
    for (const auto& row : tables.Rewards) {
        // The first row with an id creates its list, so a list that exists is never empty. The
        // same holds for the lists below.
        _rewards[row.MissionId].push_back(gameItems.CreateReward(row.RewardType, row.Amount));
    }
    for (const auto& row : tables.Bundles) {
        _bundles[row.BundleId].push_back(row.MissionId);
    }
    AddRequirements(tables);
    for (const auto& [missionId] : tables.DailyMissions) {
        // A mission without a completion row throws in the lookup, so front() has an element to
        // return.
        _dailyMissions.push_back({missionId, GetMissionCompletionRequirements(missionId).front().RequirementType});
    }
}

void MissionsData::AddRequirements(const MissionTables& tables) {
    for (const auto& row : tables.Requirements) {
        // The fields are set by position, and their order differs from the table row's: area
        // before school, sub-type before amount. SubType and Amount are both int, so swapping them
        // would still compile.
        const MissionRequirementDto requirement{row.RequirementId,
                                                row.RequirementType,
                                                IdUnlessEmpty<AreaId>(row.AreaId),
                                                IdUnlessEmpty<SchoolId>(row.SchoolId),
                                                row.SubType,
                                                row.Amount,
                                                row.RequiredValue};
        // try_emplace keeps the first entry and returns false for a second one with the same id.
        if (!_requirements.try_emplace(requirement.Id, requirement).second) {
            throw ArgumentException(text::Format("{0}: more than one requirement with this id.", requirement.Id));
        }
    }
    // The lists take copies, so _requirements has to be complete by now. A link to an unknown id
    // throws.
    for (const auto& row : tables.BundleUnlockRequirements) {
        _bundleUnlockRequirements[row.MissionBundleId].push_back(GetRequirementById(row.RequirementId));
    }
    for (const auto& row : tables.UnlockRequirements) {
        _unlockRequirements[row.MissionId].push_back(GetRequirementById(row.RequirementId));
    }
    for (const auto& row : tables.CompletionRequirements) {
        _completionRequirements[row.MissionId].push_back(GetRequirementById(row.RequirementId));
    }
}

std::vector<int> MissionsData::GetMissionBundleIds() const {
    // Returns a copy, which the caller may sort, as the bundle check does.
    return ToVector(std::views::keys(_bundles));
}

const MissionRequirements& MissionsData::GetMissionBundleUnlockRequirements(int bundleId) const {
    return Lookup<KeyNotFoundException>(_bundleUnlockRequirements, bundleId, "{0}: no unlock requirements for bundle.");
}

const MissionRequirements& MissionsData::GetMissionUnlockRequirements(int missionId) const {
    return Lookup<ArgumentOutOfRangeException>(_unlockRequirements, missionId,
                                               "{0}: no unlock requirements for mission.");
}

const MissionRequirements& MissionsData::GetMissionCompletionRequirements(int missionId) const {
    return Lookup<ArgumentOutOfRangeException>(_completionRequirements, missionId,
                                               "{0}: no completion requirements for mission.");
}

const MissionRequirementDto& MissionsData::GetRequirementById(int id) const {
    return Lookup<KeyNotFoundException>(_requirements, id, "{0}: no requirement with this id.");
}

const std::vector<RewardItem>& MissionsData::GetRewardForMission(int missionId) const {
    return Lookup<KeyNotFoundException>(_rewards, missionId, "{0}: no rewards for mission.");
}

}  // namespace homeroom
