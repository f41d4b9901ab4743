/*
 * Defines the lifetime statistics as read-only totals that can be observed, plus methods that add
 * to them. The implementation keeps one property per total, each tied to its field in the savegame
 * record. Ads have no adding method because the implementation counts them itself from the ad
 * service.
 */
#pragma once

#include "game/school_day/statistics/statistics_savegame.h"
#include "platform/rx/property.h"

namespace homeroom {

class IAdService;
class IEngineAnalytics;

/// Totals over all schools and prestige levels. Amounts are added as they come, fractions and signs included.
class IStatisticsPersistence {
public:
    virtual ~IStatisticsPersistence() = default;

    virtual rx::ReadOnlyProperty<int> AdsWatched() const = 0;
    virtual rx::ReadOnlyProperty<double> CashEarnedLifetime() const = 0;
    virtual rx::ReadOnlyProperty<double> CashSpentLifetime() const = 0;
    virtual rx::ReadOnlyProperty<double> SuperCashEarnedLifetime() const = 0;
    virtual rx::ReadOnlyProperty<double> SuperCashSpentLifetime() const = 0;
    virtual rx::ReadOnlyProperty<int> InGameDaysPlayed() const = 0;

    virtual void AddCashEarnedLifetime(double amount) = 0;
    // Spending has a total of its own and is not taken off the earnings: 100 earned and 30 spent
    // read as 100 and 30, not as 70.
    virtual void AddCashSpentLifetime(double amount) = 0;
    virtual void AddSuperCashEarnedLifetime(double amount) = 0;
    virtual void AddSuperCashSpentLifetime(double amount) = 0;
    // Each call counts one day and also reports the new count to analytics, so it belongs at a
    // single place per day.
    virtual void IncreaseInGameDayCount() = 0;
};

// These are references, so the savegame record and the services have to outlive the object that
// uses them.
struct StatisticsPersistenceDeps {
    IDisposer& _disposer;
    StatisticsSavegame& _savegame;
    IAdService& _adService;
    IEngineAnalytics& _engineAnalytics;
};

// The dependencies are a base and not a member, so they are ready before the properties below,
// whose initialisers read `_savegame` and `_disposer`.
class StatisticsPersistence final : public IStatisticsPersistence, private StatisticsPersistenceDeps {
public:
    using Deps = StatisticsPersistenceDeps;
    // Subscribes to the ad service with a callback that uses this object, so the object has to
    // live until `_disposer` ends the subscription.
    explicit StatisticsPersistence(Deps deps);

    rx::ReadOnlyProperty<int> AdsWatched() const override { return _adsWatched; }
    rx::ReadOnlyProperty<double> CashEarnedLifetime() const override { return _cashEarned; }
    rx::ReadOnlyProperty<double> CashSpentLifetime() const override { return _cashSpent; }
    rx::ReadOnlyProperty<double> SuperCashEarnedLifetime() const override { return _superCashEarned; }
    rx::ReadOnlyProperty<double> SuperCashSpentLifetime() const override { return _superCashSpent; }
    rx::ReadOnlyProperty<int> InGameDaysPlayed() const override { return _inGameDaysPlayed; }

    void AddCashEarnedLifetime(double amount) override;
    void AddCashSpentLifetime(double amount) override;
    void AddSuperCashEarnedLifetime(double amount) override;
    void AddSuperCashSpentLifetime(double amount) override;
    void IncreaseInGameDayCount() override;

private:
    rx::Property<int> _adsWatched = rx::Persisted(_savegame.AdsWatched, _disposer);
    rx::Property<double> _cashEarned = rx::Persisted(_savegame.CashEarnedLifetime, _disposer);
    rx::Property<double> _cashSpent = rx::Persisted(_savegame.CashSpentLifetime, _disposer);
    rx::Property<double> _superCashEarned = rx::Persisted(_savegame.SuperCashEarnedLifetime, _disposer);
    rx::Property<double> _superCashSpent = rx::Persisted(_savegame.SuperCashSpentLifetime, _disposer);
    rx::Property<int> _inGameDaysPlayed = rx::Persisted(_savegame.InGameDaysPlayed, _disposer);
};

}  // namespace homeroom
