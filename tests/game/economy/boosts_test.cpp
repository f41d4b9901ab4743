/*
 * Checks how boosts from adverts, purchases and owned items combine into one income factor, and
 * what they pay for time away. The fixture installs the real boost services on virtual time, so
 * Wait() and GoAway() make boosts run out without real waiting. Bought boosts live in _bought,
 * which a test can fill before the services are first resolved or inspect after a purchase.
 */
#include "app/time/time_installer.h"
#include "game/economy/ad_boost/ad_boost_persistence.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/economy/boosts/boost_persistence.h"
#include "game/economy/boosts/boost_pool.h"
#include "game/economy/boosts/boost_savegame.h"
#include "game/economy/boosts/boosts_installer.h"
#include "game/economy/idle/idle_cash_calculation_model.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "support/economy_test.h"

namespace homeroom {
namespace {

constexpr int HalfAgainTheIncome = 6;

// With an income of one per second, the cash for a period equals its seconds times the factor.
struct OneCashPerSecond : IIdleCashPerSecondProvider {
    rx::ReadOnlyProperty<double> IdleCashPerSecond() const override { return rx::ReadOnlyProperty(1.0); }
};

class Boosts : public EconomyTest {
protected:
    Boosts() {
        InstallSyncedCountdownTimers<ScaledVirtualTimeProvider>(_container);
        InstallTimeServices(_container);
        InstallBoosts(_container);
        _container.BindInstance(_bought);
        _container.Bind<AdBoostSavegame>();
        _container.Bind<AdBoostPersistence>().As<IAdBoostPersistence>();
        _container.Bind<AdTimedBoostModel>().As<IAdTimedBoostModel>();
        _container.Bind<OneCashPerSecond>().As<IIdleCashPerSecondProvider>();
        _container.Bind<IdleCashCalculationModel>();
    }

    void Buy(int64_t seconds, double factor) { Resolve<IBoostPersistence>().AddBoostTime(seconds, factor); }
    void WatchAdvert() { Resolve<IAdTimedBoostModel>().AddBoostTime(); }
    double Factor() { return Resolve<IBoostInformationProvider>().BoostFactor().Value(); }
    double NextRunsOutIn() { return Resolve<IBoostInformationProvider>().SmallestTimeRemaining().Value(); }

    BoostPoolSavegame _bought;
};

TEST_F(Boosts, RunningOnesAddWhatTheyHaveAboveOne) {
    EXPECT_EQ(Factor(), 1);
    const auto& runOuts = Record(Resolve<IAdTimedBoostModel>().BoostRunOut());

    // The advert adds 1, the purchase 2 and the item 0.5 to the basic 1, which makes 4.5. Three
    // seconds later the purchase is over and the advert has 1797 of its 1800 seconds left.
    WatchAdvert();
    Buy(2, 3);
    Item(HalfAgainTheIncome).AddAmount(1);
    EXPECT_EQ(Factor(), 4.5);
    EXPECT_EQ(NextRunsOutIn(), 2);

    Wait(3);
    EXPECT_EQ(Factor(), 2.5);
    EXPECT_NEAR(NextRunsOutIn(), 1797, 0.1);
    EXPECT_EQ(runOuts.size(), 0U);

    // 2.5 + 0.125 would be 2.625; the factor is given with two decimals.
    Buy(600, 1.125);
    EXPECT_EQ(Factor(), 2.62);

    GoAway(1800);
    EXPECT_EQ(Factor(), 1.5) << "Time in the background is used up";
    EXPECT_EQ(runOuts.size(), 1U);
}

TEST_F(Boosts, BuyingAFactorAgainExtendsOrRestartsItsOneRecord) {
    Buy(100, 2);
    Buy(60, 2);
    ASSERT_EQ(_bought.BoostSavegames.size(), 1U);
    EXPECT_EQ(_bought.BoostSavegames[0].ActiveTime, 160);

    // Once the boost has run out, its record is reused with the new time alone, not added to the
    // old 160.
    GoAway(86400);
    Buy(60, 2);
    ASSERT_EQ(_bought.BoostSavegames.size(), 1U);
    EXPECT_EQ(_bought.BoostSavegames[0].ActiveTime, 60);
    EXPECT_EQ(Factor(), 2);
}

TEST_F(Boosts, DamagedRecordsDoNotStopTheGame) {
    const SerializableTimestamp now{_loop.UtcNow().Ticks()};
    // A record holds start, seconds and factor. The negative duration is ignored, and of two
    // records with the same factor the first counts, so the result is 2 and not 3.
    _bought.BoostSavegames = {{now, -5, 3}, {now, 60, 2}, {now, 600, 2}};
    EXPECT_EQ(Factor(), 2);
    EXPECT_EQ(NextRunsOutIn(), 60);
}

// As a clock that was ahead when they were bought, or one set back since, leaves them.
TEST_F(Boosts, AStartAheadOfTheClockCountsAsNow) {
    const SerializableTimestamp aYearAhead{_loop.UtcNow().AddDays(365).Ticks()};
    _bought.BoostSavegames = {{aYearAhead, 600, 3}, {aYearAhead, 60, 2}};
    EXPECT_EQ(Factor(), 4);
    EXPECT_EQ(NextRunsOutIn(), 60);
    GoAway(601);
    EXPECT_EQ(Factor(), 1);

    Buy(60, 2);
    // The clock now stands an hour before the start of this boost, yet the boost counts as running
    // and is extended: 60 + 100.
    GoAway(-3600);
    Buy(100, 2);
    EXPECT_EQ(_bought.BoostSavegames[1].ActiveTime, 160);
}

TEST_F(Boosts, TimeAwayIsPaidSliceBySliceWithWholeFactors) {
    const DateTime start = _loop.UtcNow();
    Item(HalfAgainTheIncome).AddAmount(1);
    WatchAdvert();
    GoAway(1000);
    Buy(2000, 3);

    const auto cashFor = [&](double from, double to) {
        return Resolve<IdleCashCalculationModel>().CalculateRewards({start.AddSeconds(from), start.AddSeconds(to)});
    };
    // The advert covers seconds 0 to 1800 and the purchase 1000 to 3000. Where they overlap, whole
    // factors are added, 2 + 3 = 5, while Factor() adds what each has above one. The owned item
    // does not enter into it.
    EXPECT_EQ(cashFor(0, 4000), 1000 * 2 + 800 * 5 + 1200 * 3 + 1000);
    EXPECT_EQ(cashFor(3000, 3100), 100) << "A boost that has just ended does not count";
    EXPECT_EQ(cashFor(500, 500), 0);
}

}  // namespace
}  // namespace homeroom
