/*
 * Checks the local and UTC clocks, their midnight events and a scaled countdown timer against a
 * simulated clock. The fixture sets the offset and the time before it installs and starts the
 * services, so that they start just short of a local midnight. The tests then let time pass in the
 * foreground or in the background and compare what the observables recorded.
 */
#include "app/time/time_service.h"

#include "app/time/time_installer.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two hours east of Greenwich, half a second before the local midnight.
class TimeServices : public ScopeTest {
protected:
    void SetUp() override {
        _loop.SetUtcOffset(TimeSpan::FromHours(2));
        // 21:59:59.5 in UTC is 23:59:59.5 at the offset of two hours, so local midnight is near
        // while the UTC one is two hours off.
        _loop.SetUtcNow(DateTime(2026, 3, 4, 21, 59, 59).AddSeconds(0.5));
        InstallSyncedCountdownTimers<ScaledVirtualTimeProvider>(_container);
        InstallTimeServices(_container);
        _container.Start();
    }

    ITimeService& Local() { return Resolve<ILocalTimeService>(); }
    ITimeService& Utc() { return Resolve<IUtcTimeService>(); }
};

TEST_F(TimeServices, MidnightComesOnceAndTheCountdownStartsOver) {
    const auto& midnights = Record(Local().Midnight());
    const auto& utcMidnights = Record(Utc().Midnight());
    const auto& days = Record<Day>(Local().CurrentDay());
    // The half second that is left reads as 1: the countdown rounds up.
    EXPECT_EQ(Local().SecondsUntilMidnight().Value(), 1);

    Wait(62);
    EXPECT_EQ(midnights.size(), 1U);
    EXPECT_TRUE(utcMidnights.empty());
    EXPECT_THAT(days, ElementsAre(Day{2026, 3, 4}, Day{2026, 3, 5}));
    // 62 seconds from 23:59:59.5 end 61.5 seconds into the new day, which leaves 86,400 - 61.5 =
    // 86,338.5, rounded up to 86,339.
    EXPECT_NEAR(Local().SecondsUntilMidnight().Value(), 86'339, 1.5);
}

TEST_F(TimeServices, AMidnightInTheBackgroundOnlyChangesTheDay) {
    const auto& midnights = Record(Local().Midnight());
    GoAway(3600);
    // An hour away ends at 00:59:59.5, so 23 hours and half a second remain, again rounded up.
    EXPECT_EQ(Local().SecondsUntilMidnight().Value(), 23 * 3600 + 1);

    Wait(61);
    EXPECT_TRUE(midnights.empty());
    // Day 0 is 1 January 2021: five years with one leap day make 1826, and 5 March adds 63.
    EXPECT_EQ(DaysSince2021(Local().CurrentDay().Value()), 1889);
}

TEST_F(TimeServices, TimestampsAreComparedOnTheServicesOwnClock) {
    const DateTime utcNow = Utc().Now();
    EXPECT_EQ(Local().Now() - utcNow, TimeSpan::FromHours(2));
    for (const DateTime now : {utcNow, Local().Now()}) {
        // Elapsed time drops its fraction, 10.9 to 10, while the time still to come keeps it, and
        // a moment already past gives 0.
        EXPECT_EQ(Local().GetSecondsUntilNow(now.AddSeconds(-10.9)), 10);
        EXPECT_EQ(Local().GetSecondsUntil({now, now.AddSeconds(2.5)}), 2.5);
        EXPECT_EQ(Local().GetSecondsUntil(now.AddSeconds(-1)), 0);
    }

    // Half a second ahead is tolerated in silence. Two seconds ahead also gives 0, but logs an
    // error.
    EXPECT_EQ(Utc().GetSecondsUntilNow(utcNow.AddSeconds(0.5)), 0);
    EXPECT_TRUE(TakeErrors().empty());
    EXPECT_EQ(Utc().GetSecondsUntilNow(utcNow.AddSeconds(2)), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Provided timestamp lies in future")));
}

TEST_F(TimeServices, AGameCountdownLivesWithItsDisposerAndRefusesTimestamps) {
    CustomLifecycle owner(_disposer);
    auto timer = Resolve<ISyncedCountdownTimerFactory<ScaledVirtualTimeProvider>>().Create(owner);
    timer->StartFromNow(10);
    EXPECT_THROW(timer->StartTimestamp(), InvalidOperationException);
    EXPECT_THROW(timer->StartFromNow(Utc().Now()), InvalidOperationException);

    const auto secondsLeft = timer->SecondsLeft();
    // Letting go of the timer does not stop it: it counts on from 10 to 7. Only the reset of its
    // owner ends it, so the next three seconds change nothing.
    timer.reset();
    Wait(3);
    owner.Reset();
    Wait(3);
    EXPECT_NEAR(secondsLeft.Value(), 7, 0.1);
}

}  // namespace
}  // namespace homeroom
