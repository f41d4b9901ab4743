/*
 * Builds a persistence over each bundle and slot already saved, and over each one added later.
 */
#include "game/missions/persistence/mission_feature_persistence.h"

namespace homeroom {

MissionFeaturePersistence::MissionFeaturePersistence(Deps deps) : Deps(deps) {
    for (auto& bundle : _savegame.MissionBundleSavegames) {
        _bundles.Add(_bundleFactory.Create(bundle));
    }
    for (auto& slot : _savegame.DailyMissionSlotSavegames) {
        _slots.Add(_slotFactory.Create(slot));
    }
}

void MissionFeaturePersistence::AddMissionBundle(MissionBundleSavegame savegame) {
    // The factory gets the element inside the savegame, not the parameter, which ends with this
    // call. Appending to a deque leaves references to its elements valid; a vector could move
    // them.
    _bundles.Add(_bundleFactory.Create(_savegame.MissionBundleSavegames.emplace_back(std::move(savegame))));
}

void MissionFeaturePersistence::AddDailyMissionSlot(DailyMissionSlotSavegame savegame) {
    _slots.Add(_slotFactory.Create(_savegame.DailyMissionSlotSavegames.emplace_back(std::move(savegame))));
}

}  // namespace homeroom
