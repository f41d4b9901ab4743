#pragma once

#include <vector>

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/buses/bus_config.h"
#include "platform/rx/property.h"

namespace homeroom {

class IAreaAttendanceModel;
class IDailyCycleModel;
class IGameTimeProvider;
class IUpgradeableAreaItemModel;

enum class BusState { Null = 0, ComeToSchool = 1, Park = 2, PickUpStudents = 3, GoHome = 4 };
enum class BusSpeed { Normal = 0, Slow = 1 };

/// A bus that is bought when a day starts brings students in the morning and takes them home after school.
class IBusModel {
public:
    virtual ~IBusModel() = default;

    /// Its item's number: 1, 2 or 4.
    virtual int Id() const = 0;
    virtual int Capacity() const = 0;
    virtual bool Bought() const = 0;
    /// Of the next move.
    virtual float Speed() const = 0;
    virtual tween::Ease AnimationEase() const = 0;
    virtual void SetBusSpeed(BusSpeed speedKind) = 0;
    virtual rx::ReadOnlyProperty<BusState> BusStateTrigger() const = 0;
    /// Each time it pulls up at the stop: in the morning, and after school.
    virtual rx::Observable<> BusArrivedTrigger() const = 0;
    virtual void SetBusArrived() = 0;
};

class IBusModelPool {
public:
    virtual ~IBusModelPool() = default;

    /// Bought or not. Empty until the buses are initialised.
    virtual const std::vector<IBusModel*>& Buses() const = 0;
};

struct BusModelDeps {
    const BusConfig& _config;
    IDailyCycleModel& _dailyCycle;
    IGameTimeProvider& _gameTime;
};

class BusModel final : public IBusModel, private BusModelDeps {
public:
    using Deps = BusModelDeps;
    BusModel(Deps deps, IAreaAttendanceModel& stop, IUpgradeableAreaItemModel& item, IDisposer& disposer);

    int Id() const override;
    int Capacity() const override;
    bool Bought() const override;
    float Speed() const override;
    tween::Ease AnimationEase() const override;
    void SetBusSpeed(BusSpeed speedKind) override;
    rx::ReadOnlyProperty<BusState> BusStateTrigger() const override { return _state; }
    rx::Observable<> BusArrivedTrigger() const override { return _arrived; }
    void SetBusArrived() override;

private:
    void PlanDay();
    void WaitForBoarding(BusState next);

    IAreaAttendanceModel& _stop;
    IUpgradeableAreaItemModel& _item;
    CustomLifecycle _day;
    rx::SerialDisposable _boarding;
    BusSpeed _speedKind = BusSpeed::Normal;
    rx::Property<BusState> _state;
    rx::Subject<> _arrived;
};

}  // namespace homeroom
