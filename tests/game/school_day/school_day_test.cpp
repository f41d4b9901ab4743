/*
 * Plays school days in virtual time and checks the clock, the tasks run by the ticker, and the
 * daily cycle. The clock fixture installs timers and game time, and the school day fixture builds
 * on it with one school, its schedules and small replacements for the rest of the game. Tests
 * record observables, let time pass, and compare what was collected with the schedule. Recording
 * has to start before time moves, or early events are missed.
 */
#include "app/scenes/screen_transition_service.h"
#include "app/time/time_installer.h"
#include "core/time/virtual_time.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/school_day/clock/game_time_installer.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/daily_cycle/daily_cycle_installer.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/class_schedule_pool.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schools/school_config.h"
#include "game/school_day/statistics/statistics_persistence.h"
#include "game/school_day/tickers/game_tickers_installer.h"
#include "game/school_day/tickers/unique_one_offs_ticker.h"
#include "game/tutorials/engine/tutorial_state.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using AreaGlossary::Cafeteria1, AreaGlossary::Classroom2, AreaGlossary::Classroom3;
using testing::ElementsAre;
using enum ScheduleSlot;

constexpr TimeSpan Minute = TimeSpan::FromMinutes(1);

class GameClock : public ScopeTest {
protected:
    // Does not start the container, so a derived fixture can add its bindings first. Tests that
    // use this class directly have to call Start themselves.
    GameClock() {
        InstallSyncedCountdownTimers<ScaledVirtualTimeProvider>(_container);
        InstallGameTime(_container);
    }

    GameTimeModel& Time() { return Resolve<GameTimeModel>(); }
    DateTime Now() { return Time().CurrentTime().Value(); }
};

TEST_F(GameClock, ADayTakesSevenMinutesOfPlay) {
    _container.Start();
    // Seven minutes are 420 seconds for 1440 game minutes, so 35 seconds bring 35 / 420 * 1440 =
    // 120 minutes.
    Wait(35);
    EXPECT_NEAR(Now().TimeOfDay().TotalMinutes(), 120, 0.2);

    // The hour away must not move the clock: the final check expects 240 minutes, which are the
    // 120 from before and 120 more.
    GoAway(3600);
    Time().SetIsEnabled(false);
    const auto& standing = Record<DateTime>(Time().CurrentTime());
    Wait(1);
    // A stopped clock still publishes its unchanged time: the current value on subscribing, then
    // about 30 updates in one second.
    EXPECT_NEAR(standing.size(), 31, 1);
    EXPECT_EQ(standing.front(), standing.back());

    // Setting the scale also gets the stopped clock going again. 17.5 seconds at double speed
    // equal 35 at normal speed, another 120 minutes.
    Time().SetGameTimeScale(2);
    Wait(17.5);
    EXPECT_NEAR(Now().TimeOfDay().TotalMinutes(), 240, 0.5);
}

TEST_F(GameClock, SkipsOnlyForwards) {
    _container.Start();
    Time().SkipToTime({8, 0, 0});
    // Skipping to the time it already is does nothing; it does not move on by a day.
    Time().SkipToTime({8, 0, 0});
    EXPECT_EQ(Now(), DateTime(1, 1, 1, 8));
    // 7:00 has passed on day 1, so the skip goes to 7:00 on day 2. With a full date there is no
    // next day to turn to, so going back throws.
    Time().SkipToTime({7, 0, 0});
    EXPECT_EQ(Now(), DateTime(1, 1, 2, 7));
    EXPECT_THROW(Time().SkipToDateTime(Now() - Minute), ArgumentOutOfRangeException);
}

TEST_F(GameClock, AfterASkipATimerFiresOnceAndAnIntervalCatchesUpTickByTick) {
    _container.Start();
    // With the clock stopped, the skip is the sole source of game time, which keeps the counts
    // below exact.
    Time().SetIsEnabled(false);
    // A timer without a delay fires during the subscription itself.
    EXPECT_EQ(Record(Time().Timer({})).size(), 1U);
    const auto& timer = Record(Time().Timer(Minute));
    const auto& interval = Record(Time().Interval(Minute, _disposer));

    Time().SkipToTime({0, 10, 0});
    // Ten minutes were skipped, but just one tick is delivered at once. The other nine follow in
    // later updates, while the timer has nothing to catch up on.
    EXPECT_EQ(interval.size(), 1U);
    Wait(2);
    EXPECT_EQ(interval.size(), 10U);
    EXPECT_EQ(timer.size(), 1U);
}

using OneOffs = ScopeTest;

TEST_F(OneOffs, TheLastTaskOfAKeyRunsOnceWhateverTheOthersDo) {
    InstallGameTickers(_container);
    _container.Start();
    auto& ticker = Resolve<IUniqueOneOffsTicker>();
    std::string runs;
    // The exception is logged once and the task is not tried again. It does not keep the task
    // under the other key from running.
    ticker.SetTask("failing", [] { throw Exception("broken"); });
    ticker.SetTask("key", [&] { runs += "replaced "; });
    ticker.SetTask("key", [&] {
        runs += "first ";
        // A task that sets its own key again while running is not lost, nor run in the same pass;
        // it waits for the next tick.
        ticker.SetTask("key", [&] { runs += "second"; });
    });

    ticker.Tick();
    EXPECT_EQ(runs, "first ");
    Wait(1);
    EXPECT_EQ(runs, "first second");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

/// All that the school day asks of the rest of the game.
struct Surroundings : IClassroomCountModel, IScreenTransitionService, IIntroduction1TutorialModel, ITutorialState {
    // Inside this struct the method name hides the enum of the same name, so the type has to be
    // written with its namespace.
    rx::ReadOnlyProperty<homeroom::ClassroomCount> ClassroomCount() const override { return Count; }
    void FadeOutFadeIn(std::function<void()> callback, IDisposer& scope) override {
        // Runs the callback after half a second in place of a real fade. The subscription belongs
        // to the scope, so disposing that first cancels the callback.
        rx::Timer(TimeSpan::FromSeconds(0.5)).Subscribe(std::move(callback)).AddTo(scope);
    }
    const ITutorialState& State() const override { return *this; }
    TutorialType TutorialId() const override { return TutorialType::Introduction1Tutorial; }
    rx::ReadOnlyProperty<int> StepIndex() const override { return {}; }
    rx::ReadOnlyProperty<bool> IsCompleted() const override { return rx::ReadOnlyProperty<bool>(true); }

    rx::Property<homeroom::ClassroomCount> Count{homeroom::ClassroomCount::Count2};
};

// Counts finished days and ignores the other statistics, whose properties hold default values.
struct DayCounter : IStatisticsPersistence {
    rx::ReadOnlyProperty<int> AdsWatched() const override { return {}; }
    rx::ReadOnlyProperty<double> CashEarnedLifetime() const override { return {}; }
    rx::ReadOnlyProperty<double> CashSpentLifetime() const override { return {}; }
    rx::ReadOnlyProperty<double> SuperCashEarnedLifetime() const override { return {}; }
    rx::ReadOnlyProperty<double> SuperCashSpentLifetime() const override { return {}; }
    rx::ReadOnlyProperty<int> InGameDaysPlayed() const override { return {}; }
    void AddCashEarnedLifetime(double) override {}
    void AddCashSpentLifetime(double) override {}
    void AddSuperCashEarnedLifetime(double) override {}
    void AddSuperCashSpentLifetime(double) override {}
    void IncreaseInGameDayCount() override { ++Days; }

    int Days = 0;
};

class SchoolDay : public GameClock {
protected:
    // The bindings have to be complete before Start, since the pool is created without being asked
    // for. At scale 8 a second of waiting is about 27 game minutes, and a whole day takes 52.5
    // seconds.
    SchoolDay() {
        _container.BindInstance(_school.Areas);
        _container.BindInstance(_school.Schedules);
        _container.BindInstance(_world)
            .As<IClassroomCountModel, IScreenTransitionService, IIntroduction1TutorialModel>();
        _container.BindInstance(_statistics).As<IStatisticsPersistence>();
        _container.Bind<ClassSchedulePool>().NonLazy();
        _container.Bind<QuorvelSchedule>().As<IQuorvelSchedule>();
        InstallDailyCycle(_container);
        _container.Start();
        Time().SetGameTimeScale(8);
    }

    IDailyCycleModel& Cycle() { return Resolve<IDailyCycleModel>(); }
    ClassSchedulePool& Pool() { return Resolve<ClassSchedulePool>(); }
    const ScheduleDto& Schedule(ClassroomCount count) { return _school.Schedules.ScheduleByClassroomCount(count); }

    /// The time at which the event next happens.
    DateTime Await(const rx::Observable<>& event) {
        const auto& times = Record(event.Select([this] { return Now(); }));
        // Gives up after 1000 steps of 0.1 seconds, about 1.9 game days at this scale, so an event
        // that never comes cannot hang the test.
        for (int step = 0; times.empty() && step < 1000; ++step) {
            Wait(0.1);
        }
        return times.at(0);
    }

    SchoolConfig _school = SchoolCollectionConfig::Load().Schools.front();
    Surroundings _world;
    DayCounter _statistics;
};

TEST_F(SchoolDay, ANewClassroomChangesTheNextDayButNotThisOne) {
    const PeriodInterval today = Schedule(ClassroomCount::Count2).DayDuration;
    const PeriodInterval tomorrow = Schedule(ClassroomCount::Count3).DayDuration;
    const auto& warnings = Record(Cycle().ObservableOfTimeBeforeDayEnd(Minute * 15));
    // Measures how far a moment lies behind the planned time on the given day. The clock moves by
    // nearly a minute per update at this scale, so the checks allow one minute either way.
    const auto minutesAfter = [](DateTime time, int day, TimeSpan timeOfDay) {
        return (time - (DateTime(1, 1, day) + timeOfDay)).TotalMinutes();
    };

    EXPECT_NEAR(minutesAfter(Await(Cycle().StartDay()), 1, today.In), 2, 1);
    _world.Count.SetValue(ClassroomCount::Count3);
    // The count has changed, but today's schedule was made for two classrooms and has no entry for
    // the third. The new schedule is already in place once the end of the day has been announced.
    EXPECT_THROW(Resolve<IQuorvelSchedule>().GetInterval(Classroom3), ArgumentOutOfRangeException);
    EXPECT_NEAR(minutesAfter(Await(Cycle().EndDay()), 1, today.Out), 1, 1);
    EXPECT_EQ(Resolve<IQuorvelSchedule>().GetInterval(Classroom3).PeriodIntervals().size(), 3U);

    EXPECT_NEAR(minutesAfter(Await(Cycle().StartDay()), 2, tomorrow.In), 2, 1);
    EXPECT_EQ(Pool().ScheduleByClassId(ClassGlossary::FirstSchool_C)->AreaFromScheduleSlot(Class1), Classroom3);
    EXPECT_NEAR(minutesAfter(Await(Cycle().EndDay()), 2, tomorrow.Out), 1, 1);
    EXPECT_EQ(_statistics.Days, 2);
    // One warning for each of the two days, although their ends differ.
    EXPECT_EQ(warnings.size(), 2U);
}

TEST_F(SchoolDay, ClassesHeadForTheNextPeriodAsSoonAsOneEnds) {
    auto& schedule = Resolve<IQuorvelSchedule>();
    // These recordings begin before the first day does, which is why each expected list starts
    // with the idle value.
    const auto& periods = Record<ScheduleSlot>(schedule.CurrentPeriod());
    const auto& lessons = Record<bool>(schedule.IsClassPeriodActive());
    const auto& slots = Record<ScheduleSlot>(Pool().GlobalCurrentScheduleSlot());
    Await(Cycle().StartDay());
    const auto classA = Pool().ScheduleByClassId(ClassGlossary::FirstSchool_A);
    EXPECT_TRUE(schedule.IsBeginningOfTheDay());
    EXPECT_EQ(classA->NextAreaAfterGivenAreaAndTime(Cafeteria1, {}), Classroom2);
    // Classroom2 holds the last lesson of class A, so no further area follows, and going home does
    // not count as one.
    EXPECT_EQ(classA->NextAreaAfterGivenAreaAndTime(Classroom2, {}), std::nullopt);

    Await(schedule.CurrentPeriod().Changes().Where([](ScheduleSlot slot) { return slot == LunchBreak; }).AsUnit());
    const PeriodInterval lastLesson = Schedule(ClassroomCount::Count2).ScheduleEntries.at(Class2);
    EXPECT_FALSE(schedule.IsBeginningOfTheDay());
    // Lunch lies between the two lessons: none is running, and the next to start is Class2. The
    // cafeteria's own period has begun and has no later one today.
    EXPECT_EQ(schedule.AnyClassInterval().CurrentInterval(), std::nullopt);
    EXPECT_EQ(schedule.AnyClassInterval().GetNextStartInterval(), lastLesson);
    EXPECT_EQ(schedule.GetInterval(Cafeteria1).GetNextStartInterval(), std::nullopt);

    Await(Cycle().StartDay());
    // The current period drops to None in every gap between periods. The slot of the classes goes
    // straight to the next one, and after GoHome to Class1 of the new day, which is why the last
    // list has no None after its first entry.
    EXPECT_THAT(periods,
                ElementsAre(None, Class1, None, HallwayBreak1, None, LunchBreak, None, Class2, None, GoHome, None));
    EXPECT_THAT(lessons, ElementsAre(false, true, false, true, false));
    EXPECT_THAT(slots, ElementsAre(None, Class1, HallwayBreak1, LunchBreak, Class2, GoHome, Class1));
    // The number of classrooms did not change, so the second day uses the same schedule object.
    EXPECT_EQ(Pool().ScheduleByClassId(ClassGlossary::FirstSchool_A), classA);
}

TEST_F(SchoolDay, AFailingListenerDoesNotStopTheDays) {
    Cycle().StartDay().Merge(Cycle().EndDay()).Subscribe([] { throw Exception("broken"); }).AddTo(_disposer);
    Await(Cycle().EndDay());
    Await(Cycle().StartDay());
    // The start and end of day 1 and the start of day 2 each reach the listener, so it stays
    // subscribed after throwing.
    EXPECT_EQ(TakeErrors().size(), 3U);
}

}  // namespace
}  // namespace homeroom
