#pragma once

#include <optional>

#include "game/missions/persistence/mission_persistence.h"

namespace homeroom {

class ILocalTimeService;

struct DailyMissionSlotPersistenceDeps {
    ILocalTimeService& _localTimeService;
};

/// A daily slot's mission, and the one that has been drawn to follow it.
class DailyMissionSlotPersistence final : private DailyMissionSlotPersistenceDeps {
public:
    using Deps = DailyMissionSlotPersistenceDeps;
    DailyMissionSlotPersistence(Deps deps, DailyMissionSlotSavegame& savegame);

    /// Null until the first draw.
    rx::ReadOnlyProperty<std::shared_ptr<MissionPersistence>> CurrentMissionPersistence() const { return _mission; }
    /// A local date.
    DateTime LastMissionReset() const { return _savegame.LastReset.Time(); }
    std::optional<int> QueuedMissionId() const;

    /// A reset also makes today the date of the last one.
    void SetCurrentMission(std::shared_ptr<MissionSavegame> savegame, bool isReset);
    void SetNextMissionId(int missionId) { _savegame.QueuedMissionId = missionId; }

private:
    DailyMissionSlotSavegame& _savegame;
    rx::Property<std::shared_ptr<MissionPersistence>> _mission;
};

}  // namespace homeroom
