/*
 * Runs the construction of one area from payment to inauguration, including skips by advert and by
 * gems. Progress is not saved as a countdown: the saved start time plus the required duration
 * gives the end, and skipping moves the start into the past. StartTimers derives the running
 * timers from the saved values, so it is called again after these change and when the app returns
 * from a pause. A watch on the state and the remaining seconds moves the area to CanInaugurate;
 * the other methods change what that watch sees.
 */
#include "game/areas/construction/constructable_area_model.h"

#include <cmath>

#include "app/analytics/analytics_bus.h"
#include "app/analytics/analytics_service.h"
#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/analytics/progression_milestone_payload_factory.h"
#include "app/time/countdown_timer_factory.h"
#include "app/time/time_service.h"
#include "core/events/dispatcher.h"
#include "core/logging/guard.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/construction/constructable_area_persistence.h"
#include "game/areas/decorations/decorated_area_panel_trigger.h"
#include "game/characters/staff/staff_hiring_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/school_day/reputation/reputation_model.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {
namespace {

constexpr double SkipSeconds = 1800;
// With this many seconds or fewer left, the advert is no longer offered.
constexpr double MinSecondsToShowSkip = 10;
// Skips that can be used before the cooldown has to run out.
constexpr int MaxSkips = 4;
constexpr double SkipCooldownSeconds = 3600;
// Upper limit on waiting for the view to report the end of its animation.
constexpr double LongestSkipAnimationSeconds = 5;

// Negative seconds give an earlier time.
DateTime Shifted(DateTime time, double seconds) {
    return time + TimeSpan::FromSeconds(seconds);
}

bool IsBuilt(ConstructionStatus state) {
    return state == ConstructionStatus::IsConstructed || state == ConstructionStatus::HasStaffAssigned;
}

// These areas work as soon as they are built; others wait for assigned staff.
bool NeedsNoTeacher(AreaId id) {
    return id == AreaGlossary::Hallway1 || id == AreaGlossary::School002Hallway1;
}

// For these areas the decoration panel does not open by itself after the inauguration.
bool IsDecoratedInATutorial(AreaId id) {
    return id == AreaGlossary::Classroom2 || id == AreaGlossary::Hallway1;
}

}  // namespace

double CalculateTimeSkipCost(double secondsLeft) {
    constexpr double Exponent = 0.79;
    constexpr double Factor = 0.1;
    // An exponent below 1 makes long skips cheaper per second: 1800 seconds cost 39 and 3600 cost
    // 66, not 78. The added 1 keeps the price at 1 or more, even for 0 seconds.
    return std::ceil(std::pow(secondsLeft, Exponent) * Factor + 1);
}

std::vector<IConstructableAreaModel*> IConstructableAreaModelRepository::AreasUnderConstruction() const {
    std::vector<IConstructableAreaModel*> areas;
    for (const auto& area : Elements()) {
        if (area->ConstructionState().Value() == ConstructionStatus::UnderConstruction) areas.push_back(area.get());
    }
    return areas;
}

IConstructableAreaModel* IConstructableAreaModelRepository::AreaUnderConstructionClosestToBeFinished() const {
    const auto areas = AreasUnderConstruction();
    // ranges::min must not be given an empty range.
    if (areas.empty()) return nullptr;
    return std::ranges::min(areas, {}, [](const auto* area) { return area->RemainingConstructionSeconds().Value(); });
}

bool IConstructableAreaModelRepository::IsAreaUnlocked(AreaId id) const {
    const auto* area = Find(id);
    // An area without a construction model counts as unlocked, which is how areas that need no
    // building meet a requirement.
    return !area || area->IsFunctional().Value();
}

ConstructableAreaModel::ConstructableAreaModel(Deps deps, AreaId id, IDisposer& disposer)
    : Deps(deps),
      _id(id),
      _disposer(disposer),
      _requirements(_descriptions.ConstructableAreaDescriptionById(id)),
      _persistence(_persistences.ByIdOrCreate(id)) {
    // The remaining seconds must be known before the state is followed. At their initial 0, a
    // saved construction that is still running would look due.
    StartTimers();
    FollowState();
    FollowSkipOffers();
    // The timers are recomputed from the clock after a pause, so time spent away counts. With
    // nothing left to wait for, there is no need.
    _dispatcher.OnApplicationPauseLeave()
        .Where([this] { return _remainingSeconds.Value() > 0; })
        .Subscribe([this] { StartTimers(); })
        .AddTo(_disposer);
}

rx::ReadOnlyProperty<ConstructionStatus> ConstructableAreaModel::ConstructionState() const {
    return _persistence.ConstructionState;
}

void ConstructableAreaModel::StartConstruction() {
    if (!Guard::IsTrue(_canStart.Value(), "CanStartConstruction.Value", _id)) return;
    _cashPersistence.DeductCash(_requirements.CashCost);
    const DateTime now = _localTime.Now();
    _persistence.ConstructionStartTime.SetValue(now);
    // Dates the cooldown's start one full cooldown back, so that it has already run out for the
    // new construction.
    _persistence.SkipBuildTimeCooldownStartTime.SetValue(Shifted(now, -SkipCooldownSeconds));
    _persistence.SkipBuildTimeAdUses.SetValue(0);
    // The timers need the start time set above, and the state has to come after them:
    // UnderConstruction with 0 seconds remaining means finished.
    StartTimers();
    _persistence.ConstructionState.SetValue(ConstructionStatus::UnderConstruction);
}

void ConstructableAreaModel::SkipSomeTimeFromConstruction() {
    if (ConstructionState().Value() != ConstructionStatus::UnderConstruction) return;
    // The use is counted at once, not when the skip is applied, so the fourth advert disables the
    // button while its animation still plays.
    _persistence.SkipBuildTimeAdUses.SetValue(_persistence.SkipBuildTimeAdUses.Value() + 1);

    // Not among the timers: the advert has been watched, so their restart must not cancel the skip.
    const rx::Subject<> animated;
    // Whichever comes first, the end of the animation or the five seconds, applies the skip, and
    // Take(1) stops the other from applying it again. The subscription precedes the announcement
    // below, so an immediate callback is not missed.
    rx::Merge(rx::Timer(TimeSpan::FromSeconds(LongestSkipAnimationSeconds)), animated)
        .Take(1)
        .Subscribe([this] { ApplySkip(); })
        .AddTo(_disposer);
    const double remaining = _remainingSeconds.Value();
    // Announces where the countdown jumps from and to: 2400 seconds go to 600, and 1200 go to 0.
    _buildTimeSkipped.OnNext({remaining, std::max(remaining - SkipSeconds, 0.0), [animated] { animated.OnNext(); }});
}

void ConstructableAreaModel::FinishConstructionForGems() {
    if (!IsWaiting()) return;
    if (!Guard::IsTrue(_canFinishForGems.Value(), "_superCashPersistence.Cash.Value >= FinishConstructionGemsCost")) {
        return;
    }
    // Price and remaining time are read before the skip, which sets the remaining time to 0 and
    // with it lowers the price.
    const double cost = _gemsCost.Value();
    _superCashPersistence.DeductSuperCash(cost,
                                          _transactionPayloads.SkipAllBuildTime(cost, _id, _remainingSeconds.Value()));
    SkipConstructionEntirely();
}

void ConstructableAreaModel::InaugurateConstruction() {
    const bool isReady = ConstructionState().Value() == ConstructionStatus::CanInaugurate;
    if (!Guard::IsTrue(isReady, "ConstructionState.Value == ConstructionState.CanInaugurate", _id)) return;

    const rx::Property<int> hires = _staffHiring.HiresDoneToday();
    // Takes one off today's hires, but does not go below 0.
    if (hires.Value() > 0) hires.SetValue(hires.Value() - 1);
    // Set before the report and the panel, so both find the area built.
    _persistence.ConstructionState.SetValue(ConstructionStatus::IsConstructed);
    ReportInauguration();
    if (_descriptions.AreaDescriptionById(_id).DecoratedDescription && !IsDecoratedInATutorial(_id)) {
        _decoratedAreaPanel.TriggerOpenPanelForArea({.AreaId = _id, .WithoutPurchases = false});
    }
}

void ConstructableAreaModel::SkipConstructionEntirely() {
    // A timer left running would overwrite the 0 set below.
    _timers.Reset();
    const auto& start = _persistence.ConstructionStartTime;
    // Makes the saved end equal to now, so the area is still finished after a restart. Started at
    // 10:00 for 3600 seconds with 600 left at 10:50, it gets the start 9:50 and so the end 10:50.
    start.SetValue(Shifted(start.Value(), -_remainingSeconds.Value()));
    _remainingSeconds.SetValue(0);
}

void ConstructableAreaModel::FollowState() {
    const auto& state = _persistence.ConstructionState;
    _canStart = rx::CombineLatest(state, _cashPersistence.Cash(), _reputation.Reputation())
                    .Select([this](ConstructionStatus status, double cash, double reputation) {
                        return MeetsRequirements(status, cash, reputation);
                    })
                    .ToReadOnlyProperty(_disposer);

    const auto isDue = [this, state] { return state.Value() == ConstructionStatus::UnderConstruction && !IsWaiting(); };
    // The condition is tested again a frame later, because the timers may have been restarted in
    // between. Being driven by values, the watch serves a countdown that ends, a full skip and a
    // construction that ended while the app was closed.
    CombineAsUnit(state, _remainingSeconds)
        .Where(isDue)
        .DelayFrame(1)
        .Where(isDue)
        .Subscribe([state] { state.SetValue(ConstructionStatus::CanInaugurate); })
        .AddTo(_disposer);

    const auto isFunctional = [this](ConstructionStatus status) {
        return NeedsNoTeacher(_id) ? IsBuilt(status) : status == ConstructionStatus::HasStaffAssigned;
    };
    _isFunctional = state.Select(isFunctional).ToReadOnlyProperty(_disposer);
    _isConstructed = state.Select(&IsBuilt).ToReadOnlyProperty(_disposer);
}

void ConstructableAreaModel::FollowSkipOffers() {
    _isShowingSkip =
        rx::CombineLatest(_remainingSeconds, _cooldownSeconds)
            .Select([](double remaining, double cooldown) { return cooldown <= 0 && remaining > MinSecondsToShowSkip; })
            .ToReadOnlyProperty(_disposer);
    _isSkipActive =
        _persistence.SkipBuildTimeAdUses.Select([](int uses) { return uses < MaxSkips; }).ToReadOnlyProperty(_disposer);
    // Has to be set before _canFinishForGems, which compares the balance with this price.
    _gemsCost = _remainingSeconds.Select(&CalculateTimeSkipCost).ToReadOnlyProperty(_disposer);
    _canFinishForGems = _superCashPersistence.CanBuy(_gemsCost).ToReadOnlyProperty(_disposer);
}

bool ConstructableAreaModel::MeetsRequirements(ConstructionStatus state, double cash, double reputation) const {
    return state == ConstructionStatus::NotConstructed && cash >= _requirements.CashCost &&
           reputation >= _requirements.MinimumReputation(_prestigeCosts) &&
           _constructions.IsAreaUnlocked(_requirements.PreviousConstructedArea);
}

bool ConstructableAreaModel::IsWaiting() const {
    // Under construction with no seconds left is not waiting; that is the short span before the
    // state turns to CanInaugurate.
    return ConstructionState().Value() == ConstructionStatus::UnderConstruction && _remainingSeconds.Value() > 0;
}

void ConstructableAreaModel::StartTimers() {
    // Also ends the subscriptions made by CountDown, so a restart leaves no second timer writing
    // the same property.
    _timers.Reset();
    // What is finished stays finished, even if the device's clock has been set back since.
    const bool isFinished = ConstructionState().Value() > ConstructionStatus::UnderConstruction;
    const DateTime end =
        Shifted(_persistence.ConstructionStartTime.Value(), static_cast<double>(_requirements.ConstructionSeconds));
    CountDown(_remainingSeconds, isFinished ? 0 : _localTime.GetSecondsUntil(end));

    // Below four skips no cooldown applies, so its timer is not started.
    if (_persistence.SkipBuildTimeAdUses.Value() < MaxSkips) return;
    const DateTime cooldownEnd = Shifted(_persistence.SkipBuildTimeCooldownStartTime.Value(), SkipCooldownSeconds);
    // With the fourth skip applied at 14:00, the uses go back to 0 at 15:00. The nested
    // StartTimers then returns at the check above, so the restart does not repeat itself. If the
    // hour is already over, this happens straight away.
    IfTrue(CountDown(_cooldownSeconds, _localTime.GetSecondsUntil(cooldownEnd)).IsExpired())
        .Take(1)
        .Subscribe([this] {
            _persistence.SkipBuildTimeAdUses.SetValue(0);
            StartTimers();
        })
        .AddTo(_timers);
}

ISyncedCountdownTimer& ConstructableAreaModel::CountDown(const rx::Property<double>& seconds, double from) {
    // The timer belongs to _timers, so the returned reference is good until the next reset.
    ISyncedCountdownTimer& timer = *_timerFactory.Create(_timers);
    // A timer publishes 0 as it starts, which would end the wait: follow it only afterwards.
    timer.StartFromNow(from);
    seconds.Follow(timer.SecondsLeft()).AddTo(_timers);
    // Writes an exact 0 at expiry, which IsWaiting and the skip offers test for.
    IfTrue(timer.IsExpired()).Subscribe([seconds] { seconds.SetValue(0); }).AddTo(_timers);
    return timer;
}

void ConstructableAreaModel::ApplySkip() {
    // The remaining time is read again, since seconds have passed since the announcement. If gems
    // finished the construction meanwhile, it is 0 and the start moves by nothing.
    if (_remainingSeconds.Value() <= SkipSeconds) return SkipConstructionEntirely();
    const auto& start = _persistence.ConstructionStartTime;
    start.SetValue(Shifted(start.Value(), -SkipSeconds));
    // Stamped at each skip, though it takes effect once the uses reach MaxSkips. StartTimers reads
    // both saved times, so it comes last.
    _persistence.SkipBuildTimeCooldownStartTime.SetValue(_localTime.Now());
    StartTimers();
}

void ConstructableAreaModel::ReportInauguration() {
    _analyticsBus.Publish(_milestonePayloads.CreateAreaUnlocked(_id));
    // The second event is sent just for areas that have an event type of their own.
    if (const auto event = ToAnalyticsEventType(_id)) _analyticsService.Publish(*event);
}

}  // namespace homeroom
