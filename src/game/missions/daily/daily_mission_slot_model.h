#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/missions/bundles/mission_model.h"
#include "platform/time/time.h"

namespace homeroom {

class DailyMissionSlotPersistence;
class IMissionsSavegameFactory;

/// Holds one daily mission, also after its claim, until it is reset.
class IDailyMissionSlotModel {
public:
    virtual ~IDailyMissionSlotModel() = default;

    /// Null until the first reset.
    virtual rx::ReadOnlyProperty<std::shared_ptr<IMissionModel>> ActiveMission() const = 0;
    virtual rx::ReadOnlyProperty<bool> ActiveMissionClaimable() const = 0;
    /// A local date.
    virtual DateTime LastReset() const = 0;

    virtual void QueueMission(int missionId) = 0;
    /// Puts the queued mission in place: at once, or after the claim if the active one is complete.
    virtual void QueueMissionReset() = 0;
};

struct DailyMissionSlotModelDeps {
    IDisposer& _disposer;
    IMissionsSavegameFactory& _savegameFactory;
    MissionModel::Factory _missionFactory;
};

class DailyMissionSlotModel final : public IDailyMissionSlotModel, private DailyMissionSlotModelDeps {
public:
    using Deps = DailyMissionSlotModelDeps;
    DailyMissionSlotModel(Deps deps, DailyMissionSlotPersistence& persistence);

    rx::ReadOnlyProperty<std::shared_ptr<IMissionModel>> ActiveMission() const override { return _activeMission; }
    rx::ReadOnlyProperty<bool> ActiveMissionClaimable() const override { return _claimable; }
    DateTime LastReset() const override;
    void QueueMission(int missionId) override;
    void QueueMissionReset() override;

private:
    void SetUpMission(const std::shared_ptr<MissionPersistence>& stored);
    void Reset();

    DailyMissionSlotPersistence& _persistence;
    CustomLifecycle _missionLifecycle{_disposer};
    rx::Property<std::shared_ptr<IMissionModel>> _activeMission;
    rx::Property<bool> _claimable;
};

}  // namespace homeroom
