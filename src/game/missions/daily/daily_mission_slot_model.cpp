/*
 * Keeps one daily mission running and swaps it for a queued one on request. A swap only writes a
 * new record; the constructor's subscription sees it and builds the model. QueueMission must
 * therefore come before QueueMissionReset.
 */
#include "game/missions/daily/daily_mission_slot_model.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/missions/persistence/daily_mission_slot_persistence.h"
#include "game/missions/persistence/missions_savegame_factory.h"

namespace homeroom {

DailyMissionSlotModel::DailyMissionSlotModel(Deps deps, DailyMissionSlotPersistence& persistence)
    : Deps(deps), _persistence(persistence) {
    // A slot without a record stays without a mission until the first reset.
    IfNotNull(_persistence.CurrentMissionPersistence())
        .Subscribe([this](const std::shared_ptr<MissionPersistence>& stored) { SetUpMission(stored); })
        .AddTo(_disposer);
}

DateTime DailyMissionSlotModel::LastReset() const {
    return _persistence.LastMissionReset();
}

void DailyMissionSlotModel::QueueMission(int missionId) {
    _persistence.SetNextMissionId(missionId);
}

void DailyMissionSlotModel::QueueMissionReset() {
    const auto mission = _activeMission.Value();
    // An unfinished mission is replaced at once, but a complete one stays until it is claimed, so
    // that its reward is not lost.
    if (!mission || !mission->Complete().Value()) return Reset();
    IfTrue(mission->Claimed()).Subscribe([this] { Reset(); }).AddTo(_missionLifecycle);
}

void DailyMissionSlotModel::SetUpMission(const std::shared_ptr<MissionPersistence>& stored) {
    // Must come before the new mission is created, as that one registers with the same lifecycle.
    _missionLifecycle.Reset();
    const auto mission = _missionFactory.Create(stored, _missionLifecycle);
    _activeMission.SetValue(mission);
    _claimable.Follow(mission->Claimable()).AddTo(_missionLifecycle);
}

void DailyMissionSlotModel::Reset() {
    const auto missionId = _persistence.QueuedMissionId();
    if (!missionId) throw ArgumentException("No mission Queued");
    _persistence.SetCurrentMission(_savegameFactory.CreateMissionSavegame(*missionId), true);
}

}  // namespace homeroom
