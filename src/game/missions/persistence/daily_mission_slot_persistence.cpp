/*
 * Keeps a daily slot's saved record and its observable mission in step.
 */
#include "game/missions/persistence/daily_mission_slot_persistence.h"

#include "app/time/time_service.h"

namespace homeroom {

DailyMissionSlotPersistence::DailyMissionSlotPersistence(Deps deps, DailyMissionSlotSavegame& savegame)
    : Deps(deps), _savegame(savegame), _mission(MissionPersistence::Over(savegame.CurrentMissionSavegame)) {}

std::optional<int> DailyMissionSlotPersistence::QueuedMissionId() const {
    // In the record 0 stands for no queued mission and becomes nullopt, while 42 comes back as 42.
    return _savegame.QueuedMissionId == 0 ? std::nullopt : std::optional(_savegame.QueuedMissionId);
}

void DailyMissionSlotPersistence::SetCurrentMission(std::shared_ptr<MissionSavegame> savegame, bool isReset) {
    // The pointer is copied, so the record and the new persistence share one MissionSavegame and
    // later progress reaches the savegame.
    _savegame.CurrentMissionSavegame = savegame;
    _mission.SetValue(MissionPersistence::Over(std::move(savegame)));
    if (isReset) _savegame.LastReset.SetTime(_localTimeService.Now().Date());
}

}  // namespace homeroom
