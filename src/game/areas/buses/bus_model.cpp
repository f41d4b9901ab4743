/*
 * Runs a bus through its day: to school, into its parking place, back for the students and home.
 * The start of a day and the end of a period set off the two trips, and the controller's call to
 * SetBusArrived starts the boarding wait that leads to the next state.
 */
#include "game/areas/buses/bus_model.h"

#include "game/areas/attendance/area_attendance_model.h"
#include "game/areas/upgrades/upgradeable_area_item_model.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {
namespace {

constexpr int BusCapacity = 18;
constexpr double BoardingRealSeconds = 6.3;

}  // namespace

BusModel::BusModel(Deps deps, IAreaAttendanceModel& stop, IUpgradeableAreaItemModel& item, IDisposer& disposer)
    : Deps(deps), _stop(stop), _item(item), _day(disposer) {
    _boarding.AddTo(disposer);
    // Asked at each start of a day, so a bus bought later in the day makes its first trip on the
    // next one.
    _dailyCycle.StartDay().Where([this] { return Bought(); }).Subscribe([this] { PlanDay(); }).AddTo(disposer);
}

int BusModel::Id() const {
    return _item.ItemId().ItemId;
}

int BusModel::Capacity() const {
    return BusCapacity;
}

bool BusModel::Bought() const {
    return _item.CurrentLevel().Value() > 0;
}

// Read when a move starts, so a change of speed kind leaves a move under way as it is.
float BusModel::Speed() const {
    return _speedKind == BusSpeed::Slow ? _config.SlowSpeed : _config.NormalSpeed;
}

tween::Ease BusModel::AnimationEase() const {
    return _speedKind == BusSpeed::Slow ? _config.SlowAnimationEase : _config.NormalAnimationEase;
}

void BusModel::SetBusSpeed(BusSpeed speedKind) {
    _speedKind = speedKind;
}

void BusModel::SetBusArrived() {
    // Announced before the wait starts, so listeners still see the state in which the bus pulled
    // up.
    _arrived.OnNext();
    if (_state.Value() == BusState::ComeToSchool) WaitForBoarding(BusState::Park);
    if (_state.Value() == BusState::PickUpStudents) WaitForBoarding(BusState::GoHome);
}

void BusModel::PlanDay() {
    // Clears the day before, so that its timers and its wait for the period's end don't run beside
    // the new ones.
    _day.Reset();
    // Each bus is as many seconds late as its number, which keeps them apart on the road.
    const TimeSpan delay = TimeSpan::FromSeconds(Id());
    rx::Timer(delay).Subscribe([this] { _state.SetValue(BusState::ComeToSchool); }).AddTo(_day);
    // Bus 2, for example, sets out 2 seconds after the day starts and 2 seconds after the period
    // ends.
    _stop.PeriodEnded().Delay(delay).Subscribe([this] { _state.SetValue(BusState::PickUpStudents); }).AddTo(_day);
}

void BusModel::WaitForBoarding(BusState next) {
    // The wait is fixed in real seconds but runs on the game's clock, hence the conversion.
    const TimeSpan wait = _gameTime.RealTimeToGameTime(TimeSpan::FromSeconds(BoardingRealSeconds));
    _boarding.Set(_gameTime.Timer(wait).Subscribe([this, next] { _state.SetValue(next); }));
}

}  // namespace homeroom
