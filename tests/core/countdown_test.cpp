/*
 * Checks a countdown timer on two clocks, a calendar clock and a scaled one, both fed by the same
 * simulated loop. The fixture records the seconds, expiry and running streams of the scaled timer
 * before any start, so each list opens with the idle value. The tests then start, cancel or
 * restart and compare the history.
 */
#include "core/events/dispatcher.h"
#include "core/time/synced_countdown_timer.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;

class CountdownTest : public ScopeTest {
protected:
    SystemVirtualTimeProvider _calendar{{_loop}};
    ScaledVirtualTimeProvider _scaled{{_loop}};
    SyncedCountdownTimer _calendarTimer{Resolve<IDispatcher>(), _disposer, _calendar};
    SyncedCountdownTimer _timer{Resolve<IDispatcher>(), _disposer, _scaled};
    const std::vector<double>& _seconds = Record(_timer.SecondsLeft());
    const std::vector<bool>& _expired = Record(_timer.IsExpired());
    const std::vector<bool>& _running = Record(_timer.IsRunning());
};

TEST_F(CountdownTest, CountsWholeSecondsDownToExpiryAndCanStartAgain) {
    _timer.StartFromNow(2.9);
    // The duration is cut to whole seconds, so 2.9 counts as 2, and 1.9 s later 0.1 is left rather
    // than 1.
    EXPECT_THAT(_seconds, ElementsAre(0, 2));
    Wait(1.9);
    EXPECT_NEAR(_timer.SecondsLeft().Value(), 0.1, 0.05);
    Wait(0.2);
    EXPECT_EQ(_seconds.back(), 0);
    EXPECT_EQ(_timer.TotalDurationSeconds(), 0);

    _timer.StartFromNow(0);
    Wait(0.1);
    EXPECT_THAT(_expired, ElementsAre(false, true, false, true));
    EXPECT_THAT(_running, ElementsAre(false, true, false, true, false));
}

TEST_F(CountdownTest, ARefusedStartChangesNothing) {
    _timer.StartFromNow(10);
    // These are ignored without an exception, whereas a calendar timestamp given to the scaled
    // clock throws. Either way the running countdown keeps its 10 seconds.
    for (const double seconds : {-5.0, -1e300, double{INFINITY}, double{NAN}}) {
        _timer.StartFromNow(seconds);
    }
    EXPECT_THROW(_timer.StartFromNow(_loop.UtcNow()), VirtualTimeConversionException);
    EXPECT_THROW(_timer.Start(_loop.UtcNow(), _loop.UtcNow()), VirtualTimeConversionException);
    EXPECT_THROW(_timer.EndTimestamp(), VirtualTimeConversionException);
    EXPECT_THAT(_seconds, ElementsAre(0, 10));
    EXPECT_EQ(_timer.TotalDurationSeconds(), 10);
}

TEST_F(CountdownTest, ACancelledCountdownNeverExpires) {
    _timer.StartFromNow(1);
    _timer.Cancel();
    Wait(2);
    EXPECT_THAT(_seconds, ElementsAre(0, 1, 0));
    EXPECT_THAT(_expired, ElementsAre(false));
    EXPECT_EQ(_timer.TotalDurationSeconds(), 0);
}

TEST_F(CountdownTest, OnlyTheCalendarClockRunsInTheBackgroundAndAtTimeScaleZero) {
    _timer.StartFromNow(100);
    const auto end = _loop.UtcNow().AddSeconds(100);
    _calendarTimer.StartFromNow(end);
    // 60 s away leave 40 on the calendar countdown. The 41 s of waiting at time scale 0 then run
    // it out, while the scaled timer has not lost a second.
    GoAway(60);
    EXPECT_EQ(_calendarTimer.SecondsLeft().Value(), 40);
    EXPECT_EQ(_calendarTimer.EndTimestamp(), end);

    _loop.SetTimeScale(0);
    Wait(41);
    EXPECT_TRUE(_calendarTimer.IsExpired().Value());
    EXPECT_THROW(_calendarTimer.StartTimestamp(), VirtualTimeConversionException);
    EXPECT_EQ(_timer.SecondsLeft().Value(), 100);
}

TEST_F(CountdownTest, ARestartFromItsOwnExpiryRunsOn) {
    _timer.IsExpired()
        .Subscribe([this](bool expired) {
            if (expired) _timer.StartFromNow(1);
        })
        .AddTo(_disposer);
    _timer.StartFromNow(1);
    Wait(2.5);
    EXPECT_THAT(_expired, ElementsAre(false, true, false, true, false));
    // The restart happens inside the expiry notification, before the timer reports that it has
    // stopped, so running stays true across both restarts.
    EXPECT_THAT(_running, ElementsAre(false, true));
    EXPECT_NEAR(_timer.SecondsLeft().Value(), 0.55, 0.1);
}

TEST_F(CountdownTest, EndsWithItsScopeEvenFromItsOwnCallback) {
    // Skips the idle 0 and the starting 1, so the container ends inside the first countdown update
    // after the start.
    _timer.SecondsLeft().Skip(2).Subscribe([this] { _container.Dispose(); }).AddTo(_disposer);
    _timer.StartFromNow(1);
    Wait(2);
    _timer.StartFromNow(5);
    EXPECT_THAT(_seconds, testing::SizeIs(3));
    EXPECT_THAT(_expired, ElementsAre(false));
}

TEST_F(CountdownTest, SpansOfScaledTimeAddUpWithoutDrift) {
    TimeSpan sum;
    for (int frame = 0; frame < 600; ++frame) {
        const auto before = _scaled.Now();
        _loop.Step();
        sum += before.Diff(_scaled.Now());
    }
    // 600 steps at 60 a second make 10 s, and the exact comparison leaves no room for a rounding
    // error that grows with each frame.
    EXPECT_EQ(sum, TimeSpan::FromSeconds(10));
}

}  // namespace
}  // namespace homeroom
