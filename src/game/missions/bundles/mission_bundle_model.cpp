/*
 * Runs a bundle as a loop through its saved state. The saved index selects a mission record, the
 * record becomes the active model, and a claim raises the index, which selects the next record.
 * The loop picks a record even while the bundle is locked, but builds no model until the unlock.
 */
#include "game/missions/bundles/mission_bundle_model.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/missions/data/missions_data.h"
#include "game/missions/persistence/mission_bundle_persistence.h"
#include "game/missions/persistence/missions_savegame_factory.h"
#include "game/missions/requirements/requirements_factory.h"

namespace homeroom {

MissionBundleModel::MissionBundleModel(Deps deps, MissionBundlePersistence& persistence)
    : Deps(deps), _persistence(persistence) {
    // First, so that a saved mission which the tables have lost is replaced before it is set up.
    _persistence.CurrentMissionIndex().Subscribe([this](int index) { StoreMissionAt(index); }).AddTo(_disposer);
    WhenAllMet(_requirementsFactory.CreateAll(_persistence.UnlockRequirementPersistences(), _disposer))
        .Subscribe([this] { Unlock(); })
        .AddTo(_disposer);
}

int MissionBundleModel::Id() const {
    return _persistence.Id();
}

void MissionBundleModel::StoreMissionAt(int index) {
    // With three missions the indexes 0 to 2 are valid, and 3 means that the bundle is finished.
    if (index >= _data.GetMissionCountForBundle(Id())) {
        _persistence.SetCurrentMission(nullptr);
        _allMissionsComplete.SetValue(true);
        return;
    }
    const int missionId = _data.GetMissionsForBundle(Id()).at(index);
    const auto stored = _persistence.CurrentMissionPersistence().Value();
    // A record with the right id is kept, and the player's saved progress with it.
    if (!stored || stored->Id() != missionId) {
        _persistence.SetCurrentMission(_savegameFactory.CreateMissionSavegame(missionId));
    }
}

// The record is watched only from here on, which keeps the active mission null while the bundle is
// locked.
void MissionBundleModel::Unlock() {
    _unlocked.SetValue(true);
    _persistence.CurrentMissionPersistence()
        .Subscribe([this](const std::shared_ptr<MissionPersistence>& stored) { SetUpMission(stored); })
        .AddTo(_disposer);
}

void MissionBundleModel::SetUpMission(const std::shared_ptr<MissionPersistence>& stored) {
    // Ends the former mission's subscriptions before the new ones join the same lifecycle.
    _missionLifecycle.Reset();
    if (!stored) {
        _activeMission.SetValue(nullptr);
        _claimable.SetValue(false);
        return;
    }
    const auto mission = _missionFactory.Create(stored, _missionLifecycle);
    // Claimed lags the claim by a frame, so the mission is not replaced while its own Claim is
    // still running.
    IfTrue(mission->Claimed()).Subscribe([this] { _persistence.IncrementMissionIndex(); }).AddTo(_missionLifecycle);
    _activeMission.SetValue(mission);
    _claimable.Follow(mission->Complete()).AddTo(_missionLifecycle);
}

}  // namespace homeroom
