/*
 * Adds cheat options for currencies, time away and boosts. Currency edits take effect at once,
 * while time away is first collected in a field and handed over by a separate confirm button.
 */
#include "ui/debug/cheats/economy_cheats.h"

#include "extensions/time_extensions.h"
#include "game/economy/boosts/boost_persistence.h"
#include "game/economy/boosts/debug_boosts.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/economy/idle/idle_offline_seconds_model.h"
#include "game/school_day/reputation/reputation_model.h"

namespace homeroom {
namespace {

constexpr double MostMoney = 1e30;
// Ten years of 365 days, which caps the options at 3650 days or 87600 hours.
constexpr int64_t LongestAbsenceSeconds = 3650 * TimeConstants::SecondsInDay;

}  // namespace

void CurrenciesCheatsContainer::AddOptions(CheatOptions& options) {
    // The callbacks keep their own copy of this handle, because the local is gone once the method
    // returns.
    const auto reputation = _reputationCheats.WritableReputation();
    options.Category("Currencies");
    options.Number(
        "Cash", [this] { return _cash.Cash().Value(); }, [this](double cash) { _cashCheats.SetCash(cash); },
        {0, MostMoney, 10'000});
    options.Number(
        "Supercash", [this] { return _superCash.SuperCash().Value(); },
        [this](double gems) { _superCashCheats.SetSuperCash(gems); }, {0, MostMoney, 100});
    options.Number(
        "Reputation", [reputation] { return reputation.Value(); },
        [reputation](double value) { reputation.SetValue(value); }, {.Min = 0, .Increment = 10});
}

void IdleCashCheatsContainer::AddOptions(CheatOptions& options) {
    options.Category("IdleCash");
    AddOfflineTime(options, "OfflineSeconds", 1);
    AddOfflineTime(options, "OfflineHours", TimeConstants::SecondsInHour);
    AddOfflineTime(options, "OfflineDays", TimeConstants::SecondsInDay);
    // The exchange empties the pending time as it is handed over, so a second press adds zero
    // seconds.
    options.Button("ConfirmTime", [this] { _offlineSeconds.AddSeconds(std::exchange(_offlineTime, 0)); });
}

// All three units show and set the same total in seconds. Division rounds down, so 5400 seconds
// read as 1 hour and 0 days. Setting a unit replaces the whole total: 2 hours store 7200, whatever
// was entered before.
void IdleCashCheatsContainer::AddOfflineTime(CheatOptions& options, std::string name, int64_t unitSeconds) {
    const auto get = [this, unitSeconds] { return static_cast<double>(_offlineTime / unitSeconds); };
    const auto set = [this, unitSeconds](double units) {
        // Negative input leaves the total unchanged. The fraction is cut before multiplying, so
        // 1.5 hours count as 3600 seconds.
        if (units >= 0) _offlineTime = static_cast<int64_t>(units) * unitSeconds;
    };
    options.Number(std::move(name), get, set, {.Max = static_cast<double>(LongestAbsenceSeconds / unitSeconds)});
}

void BoostCheatsContainer::AddOptions(CheatOptions& options) {
    options.Category("Boost");
    for (const DebugBoost& boost : DebugBoosts) {
        options.Button(std::string(boost.Name), [this, boost] { _boosts.AddBoostTime(boost.Seconds, boost.Factor); });
    }
}

}  // namespace homeroom
