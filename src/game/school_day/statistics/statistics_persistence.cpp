/*
 * Adds to the lifetime totals, which are properties tied to the savegame. Watched ads are counted
 * through a subscription made in the constructor, while the other totals grow when callers report
 * an amount or a day.
 */
#include "game/school_day/statistics/statistics_persistence.h"

#include "app/ads/ad_service.h"
#include "app/analytics/engine_analytics.h"

namespace homeroom {
namespace {

template <class T>
void Add(const rx::Property<T>& total, T amount) {
    total.SetValue(total.Value() + amount);
}

}  // namespace

StatisticsPersistence::StatisticsPersistence(Deps deps) : Deps(deps) {
    _adService.AdWatchedCallback().Subscribe([this] { Add(_adsWatched, 1); }).AddTo(_disposer);
}

void StatisticsPersistence::AddCashEarnedLifetime(double amount) {
    Add(_cashEarned, amount);
}

void StatisticsPersistence::AddCashSpentLifetime(double amount) {
    Add(_cashSpent, amount);
}

void StatisticsPersistence::AddSuperCashEarnedLifetime(double amount) {
    Add(_superCashEarned, amount);
}

void StatisticsPersistence::AddSuperCashSpentLifetime(double amount) {
    Add(_superCashSpent, amount);
}

void StatisticsPersistence::IncreaseInGameDayCount() {
    Add(_inGameDaysPlayed, 1);
    // Logged after the increment, so from a total of 0 the first call reports day 1.
    _engineAnalytics.LogDayComplete(_inGameDaysPlayed.Value());
}

}  // namespace homeroom
