#include "game/missions/persistence/mission_savegame_repair.h"

#include <functional>

#include "core/logging/logger.h"
#include "game/missions/data/missions_data.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

using Lookup = std::function<const MissionRequirements&()>;

/// A list that names a requirement the tables lack becomes the tables' list, keeping the progress of what it shares.
/// Only a bundle or a mission that the tables have is asked for its list, which may then be empty.
void RepairRequirements(std::vector<MissionRequirementSavegame>& saved, const MissionsData& data, bool hasList,
                        const Lookup& lookup, std::string_view owner, IMVPLogger& logger) {
    bool isRepaired = false;
    for (const auto& requirement : saved) {
        if (data.HasRequirement(requirement.Id)) continue;
        logger.Error("The savegame's {0} named requirement {1}, which no table has, and now has the tables' own", owner,
                     requirement.Id);
        isRepaired = true;
    }
    if (!isRepaired) return;
    std::vector<MissionRequirementSavegame> repaired;
    for (const auto& requirement : hasList ? lookup() : MissionRequirements()) {
        const auto kept = std::ranges::find(saved, requirement.Id, &MissionRequirementSavegame::Id);
        repaired.push_back(kept != saved.end() ? *kept : MissionRequirementSavegame{.Id = requirement.Id});
    }
    saved = std::move(repaired);
}

/// A mission that the tables lack is left as it is: its bundle or its slot replaces it.
void RepairMission(MissionSavegame* mission, const MissionsData& data, IMVPLogger& logger) {
    if (!mission || !data.HasMission(mission->Id)) return;
    const int id = mission->Id;
    const std::string owner = text::Format("mission {0}", id);
    RepairRequirements(
        mission->MissionCompletionRequirementSavegames, data, true,
        [&]() -> const auto& { return data.GetMissionCompletionRequirements(id); }, owner, logger);
    RepairRequirements(
        mission->MissionUnlockRequirementSavegames, data, data.HasMissionUnlockRequirements(id),
        [&]() -> const auto& { return data.GetMissionUnlockRequirements(id); }, owner, logger);
}

/// The pool passes over a bundle that the tables lack, so such a bundle is left as it is.
void RepairBundle(MissionBundleSavegame& bundle, const MissionsData& data, IMVPLogger& logger) {
    const int id = bundle.Id;
    if (!data.HasMissionBundle(id)) return;
    RepairRequirements(
        bundle.MissionBundleUnlockRequirementSavegames, data, data.HasMissionBundleUnlockRequirements(id),
        [&]() -> const auto& { return data.GetMissionBundleUnlockRequirements(id); },
        text::Format("mission bundle {0}", id), logger);
    RepairMission(bundle.CurrentMissionSavegame.get(), data, logger);
    // An index past the last mission means that all are done; none comes before the first.
    if (bundle.CurrentMissionIndex >= 0) return;
    const std::vector<int>& missions = data.GetMissionsForBundle(id);
    const auto stored =
        bundle.CurrentMissionSavegame ? std::ranges::find(missions, bundle.CurrentMissionSavegame->Id) : missions.end();
    const int index = stored != missions.end() ? static_cast<int>(stored - missions.begin()) : 0;
    logger.Error("The savegame's mission bundle {0} was at mission {1}, and is now at {2}", id,
                 bundle.CurrentMissionIndex, index);
    bundle.CurrentMissionIndex = index;
}

}  // namespace

void RepairMissionRecords(MissionFeatureSavegame& savegame, const MissionsData& data, IMVPLogger& logger) {
    for (auto& bundle : savegame.MissionBundleSavegames) {
        RepairBundle(bundle, data, logger);
    }
    for (auto& slot : savegame.DailyMissionSlotSavegames) {
        RepairMission(slot.CurrentMissionSavegame.get(), data, logger);
    }
}

}  // namespace homeroom
