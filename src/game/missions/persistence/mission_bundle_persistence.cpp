/*
 * Carries a bundle's advance into its record and the observable values over it. The mission and
 * the index are set by separate calls, and neither makes the other.
 */
#include "game/missions/persistence/mission_bundle_persistence.h"

#include "app/analytics/engine_analytics.h"
#include "game/missions/texts/missions_description_service.h"

namespace homeroom {

MissionBundlePersistence::MissionBundlePersistence(Deps deps, MissionBundleSavegame& savegame)
    : Deps(deps),
      _savegame(savegame),
      _unlockRequirements(MakeRequirementPersistences(savegame.MissionBundleUnlockRequirementSavegames)),
      _index(rx::Persisted(savegame.CurrentMissionIndex, _disposer)),
      _mission(MissionPersistence::Over(savegame.CurrentMissionSavegame)) {}

void MissionBundlePersistence::SetCurrentMission(std::shared_ptr<MissionSavegame> savegame) {
    // Shared with the new persistence, so that progress written there is saved. Null stays null in
    // both places.
    _savegame.CurrentMissionSavegame = savegame;
    _mission.SetValue(MissionPersistence::Over(std::move(savegame)));
}

int MissionBundlePersistence::IncrementMissionIndex() {
    // From 2, this stores, reports and returns 3. There is no upper bound here, so a caller has to
    // notice an index past the last mission.
    const int index = _index.Value() + 1;
    _index.SetValue(index);
    _engineAnalytics.LogBundleProgress(_descriptionService.GetMissionBundleAnalyticsName(Id()), index);
    return index;
}

}  // namespace homeroom
