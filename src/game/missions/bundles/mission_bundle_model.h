/*
 * Exposes a bundle's progress as reactive properties over a savegame record. The model changes
 * that record and reacts to its changes, so the record decides which mission is active.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/missions/bundles/mission_model.h"

namespace homeroom {

class IMissionsSavegameFactory;
class MissionBundlePersistence;

/// A ladder of missions, run one at a time. It moves on one frame after a claim.
class IMissionBundleModel {
public:
    virtual ~IMissionBundleModel() = default;

    virtual int Id() const = 0;
    /// Null while the bundle is locked, and once it is finished.
    virtual rx::ReadOnlyProperty<std::shared_ptr<IMissionModel>> ActiveMission() const = 0;
    // Turns true when the index passes the last mission, and does not turn back.
    virtual rx::ReadOnlyProperty<bool> AllMissionsComplete() const = 0;
    // Turns true once all unlock requirements are met, and stays so.
    virtual rx::ReadOnlyProperty<bool> Unlocked() const = 0;
    virtual rx::ReadOnlyProperty<bool> ActiveMissionClaimable() const = 0;
};

struct MissionBundleModelDeps {
    IDisposer& _disposer;
    const MissionsData& _data;
    IMissionRequirementsFactory& _requirementsFactory;
    IMissionsSavegameFactory& _savegameFactory;
    MissionModel::Factory _missionFactory;
};

class MissionBundleModel final : public IMissionBundleModel, private MissionBundleModelDeps {
public:
    using Deps = MissionBundleModelDeps;
    // Keeps a reference to the record, which must outlive the model.
    MissionBundleModel(Deps deps, MissionBundlePersistence& persistence);

    int Id() const override;
    rx::ReadOnlyProperty<std::shared_ptr<IMissionModel>> ActiveMission() const override { return _activeMission; }
    rx::ReadOnlyProperty<bool> AllMissionsComplete() const override { return _allMissionsComplete; }
    rx::ReadOnlyProperty<bool> Unlocked() const override { return _unlocked; }
    rx::ReadOnlyProperty<bool> ActiveMissionClaimable() const override { return _claimable; }

private:
    // Brings the saved mission in line with the index.
    void StoreMissionAt(int index);
    void Unlock();
    void SetUpMission(const std::shared_ptr<MissionPersistence>& stored);

    MissionBundlePersistence& _persistence;
    // Holds the active mission's subscriptions and is emptied at each change of mission.
    CustomLifecycle _missionLifecycle{_disposer};
    // Shared, so a holder can keep a mission after the bundle has moved on, though its
    // subscriptions have ended by then.
    rx::Property<std::shared_ptr<IMissionModel>> _activeMission;
    rx::Property<bool> _allMissionsComplete;
    rx::Property<bool> _unlocked;
    rx::Property<bool> _claimable;
};

}  // namespace homeroom
