#pragma once

#include "game/missions/persistence/mission_persistence.h"

namespace homeroom {

class IEngineAnalytics;
class IMissionsDescriptionService;

struct MissionBundlePersistenceDeps {
    IDisposer& _disposer;
    IMissionsDescriptionService& _descriptionService;
    IEngineAnalytics& _engineAnalytics;
};

/// Which rung of its ladder a bundle has reached.
class MissionBundlePersistence final : private MissionBundlePersistenceDeps {
public:
    using Deps = MissionBundlePersistenceDeps;
    MissionBundlePersistence(Deps deps, MissionBundleSavegame& savegame);

    int Id() const { return _savegame.Id; }
    /// Null once the bundle is finished.
    rx::ReadOnlyProperty<std::shared_ptr<MissionPersistence>> CurrentMissionPersistence() const { return _mission; }
    MissionRequirementPersistences& UnlockRequirementPersistences() { return _unlockRequirements; }
    rx::ReadOnlyProperty<int> CurrentMissionIndex() const { return _index; }

    void SetCurrentMission(std::shared_ptr<MissionSavegame> savegame);
    /// Reports the new index to analytics, and returns it.
    int IncrementMissionIndex();

private:
    MissionBundleSavegame& _savegame;
    MissionRequirementPersistences _unlockRequirements;
    rx::Property<int> _index;
    rx::Property<std::shared_ptr<MissionPersistence>> _mission;
};

}  // namespace homeroom
