/*
 * Builds fresh savegame records from the mission tables. A bundle record holds its id, the record
 * of its first mission and an entry for each of its unlock requirements; a mission record gets
 * such entries for both unlocking and completion.
 */
#include "game/missions/persistence/missions_savegame_factory.h"

#include "game/missions/data/missions_data.h"

namespace homeroom {
namespace {

std::vector<MissionRequirementSavegame> CreateRequirementSavegames(const MissionRequirements& requirements) {
    std::vector<MissionRequirementSavegame> savegames;
    for (const auto& requirement : requirements) {
        // Sets just the id; the other fields keep the defaults of the record type.
        savegames.emplace_back().Id = requirement.Id;
    }
    return savegames;
}

}  // namespace

MissionBundleSavegame MissionsSavegameFactory::CreateMissionBundleSavegame(int id) const {
    // The bundle must have at least one mission, because front() is taken without a check.
    return {.Id = id,
            .CurrentMissionSavegame = CreateMissionSavegame(_data.GetMissionsForBundle(id).front()),
            .MissionBundleUnlockRequirementSavegames =
                CreateRequirementSavegames(_data.GetMissionBundleUnlockRequirements(id))};
}

std::shared_ptr<MissionSavegame> MissionsSavegameFactory::CreateMissionSavegame(int id) const {
    auto mission = std::make_shared<MissionSavegame>();
    mission->Id = id;
    mission->MissionUnlockRequirementSavegames = CreateRequirementSavegames(_data.GetMissionUnlockRequirements(id));
    mission->MissionCompletionRequirementSavegames =
        CreateRequirementSavegames(_data.GetMissionCompletionRequirements(id));
    return mission;
}

}  // namespace homeroom
