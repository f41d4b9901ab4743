/*
 * Declares the model that hands missions to the daily slots, the interface through which others
 * read the slots and the time until the reset, and the dependencies the model is built from.
 */
#pragma once

#include "game/missions/daily/daily_mission_slot_model.h"

namespace homeroom {

class IDailyMissionFeaturePersistence;
class ILocalTimeService;
class IRandomRangeProvider;

class IDailyMissionsPoolModel {
public:
    using Slots = std::vector<std::shared_ptr<IDailyMissionSlotModel>>;

    virtual ~IDailyMissionsPoolModel() = default;

    virtual rx::ReadOnlyProperty<double> SecondsUntilReset() const = 0;
    virtual const Slots& DailyMissionSlotModels() const = 0;
};

struct DailyMissionsPoolModelDeps {
    IDisposer& _disposer;
    IDailyMissionFeaturePersistence& _persistence;
    const MissionsData& _data;
    ILocalTimeService& _localTimeService;
    IRandomRangeProvider& _random;
    // The slot model keeps a reference to the stored slot it is made for, so that slot has to
    // outlive it.
    di::Factory<DailyMissionSlotModel, DailyMissionSlotPersistence&> _slotFactory;
};

/// Draws new missions after every local midnight: each of another type, and none of a type that is still active.
/// No scope binds it yet.
class DailyMissionsPoolModel final : public IDailyMissionsPoolModel,
                                     public IInitializable,
                                     private DailyMissionsPoolModelDeps {
public:
    // Initialize fills the stored slots up to this number and removes none. The content check asks
    // for twice as many requirement types: 6 for 3 slots.
    static constexpr int TargetMissionSlotCount = 3;

    using Deps = DailyMissionsPoolModelDeps;
    explicit DailyMissionsPoolModel(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::ReadOnlyProperty<double> SecondsUntilReset() const override;
    const Slots& DailyMissionSlotModels() const override { return _slots; }

private:
    void BeginDay();
    void Draw();

    Slots _slots;
};

}  // namespace homeroom
