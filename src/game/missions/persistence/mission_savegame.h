#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "core/values/serializable_timestamp.h"
#include "platform/json/fields.h"
#include "platform/json/value.h"

namespace homeroom {

struct MissionRequirementSavegame {
    int Id = 0;
    double Progress = 0;
    /// Whatever else a kind of requirement has to remember, or null.
    json::Value CustomObj;
    JSON_FIELDS(Id, Progress, CustomObj);
};

/// Held by `shared_ptr`, so that the persistence of a mission that was replaced keeps its record.
struct MissionSavegame {
    int Id = 0;
    std::vector<MissionRequirementSavegame> MissionCompletionRequirementSavegames;
    std::vector<MissionRequirementSavegame> MissionUnlockRequirementSavegames;
    bool Claimed = false;
    JSON_FIELDS(Id, MissionCompletionRequirementSavegames, MissionUnlockRequirementSavegames, Claimed);
};

struct MissionBundleSavegame {
    int Id = 0;
    /// Null once the bundle is finished.
    std::shared_ptr<MissionSavegame> CurrentMissionSavegame;
    int CurrentMissionIndex = 0;
    std::vector<MissionRequirementSavegame> MissionBundleUnlockRequirementSavegames;
    JSON_FIELDS(Id, CurrentMissionSavegame, CurrentMissionIndex, MissionBundleUnlockRequirementSavegames);
};

struct DailyMissionSlotSavegame {
    /// Null until the first draw.
    std::shared_ptr<MissionSavegame> CurrentMissionSavegame;
    /// The local date on which the slot last got a mission.
    SerializableTimestamp LastReset;
    /// Drawn for the next reset; 0 is none.
    int QueuedMissionId = 0;
    JSON_FIELDS(CurrentMissionSavegame, LastReset, QueuedMissionId);
};

struct MissionFeatureSavegame {
    std::deque<MissionBundleSavegame> MissionBundleSavegames;
    std::deque<DailyMissionSlotSavegame> DailyMissionSlotSavegames;
    /// A local date.
    SerializableTimestamp LastDailyMissionReroll;
    JSON_FIELDS(MissionBundleSavegames, DailyMissionSlotSavegames, LastDailyMissionReroll);
};

}  // namespace homeroom
