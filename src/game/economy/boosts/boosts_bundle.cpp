/*
 * Checks the bundle table and sells its entries for gems. The same factor limits bind the bundles,
 * the debug boosts and the boosts of a savegame. The pool creates one model per bundle, and a
 * purchase takes the gems first, then adds the boost time, then tells the listeners and the
 * analytics.
 */
#include "game/economy/boosts/boosts_bundle.h"

#include "app/analytics/engine_analytics.h"
#include "backend/event_hub/economy_transaction_payload.h"
#include "game/economy/boosts/boost_persistence.h"
#include "game/economy/boosts/boost_savegame.h"
#include "game/economy/boosts/debug_boosts.h"
#include "game/economy/currency/super_cash_persistence.h"

namespace homeroom {

// The upper bound is inclusive: the largest debug factor, 1000, equals the limit and passes, while
// 1001 would stop the build.
static_assert(std::ranges::all_of(DebugBoosts,
                                  [](const DebugBoost& boost) {
                                      return boost.Factor > 0 && boost.Factor <= BoostsBundlesConfig::LargestFactor;
                                  }),
              "a savegame would drop a boost of the debug console");

void BoostsBundlesConfig::Validate() const {
    for (const auto& bundle : Bundles) {
        // The count includes the bundle itself, so 1 means unique. The pool keys its map by this
        // id, and emplace would silently ignore a second bundle with it.
        json::Require(std::ranges::count(Bundles, bundle.BoostId, &BoostsPackageData::BoostId) == 1,
                      "two bundles have one BoostId");
        json::Require(bundle.Multiplier > 0 && bundle.Multiplier <= LargestFactor,
                      "a bundle's Multiplier is out of range");
    }
}

bool BoostsBundlesConfig::CanGrant(const BoostSavegame& boost) {
    // Boosts bought again add up, so only a length below 0 is past what they give. NaN fails both comparisons.
    return boost.Factor > 0 && boost.Factor <= LargestFactor && boost.ActiveTime >= 0;
}

bool BoostsBundleModel::CanBuy() const {
    // Exactly enough is enough: 50 gems buy a bundle that costs 50.
    return _superCashPersistence.SuperCash().Value() >= _bundle.SuperCashCost;
}

void BoostsBundleModel::Purchase() {
    const double cost = _bundle.SuperCashCost;
    const EconomyTransactionPayload payload({{1, "BoostBundle", {}}}, {{cost, "PremiumCurrency", {}}},
                                            "BoughtBoostBundle");
    _superCashPersistence.DeductSuperCash(cost, payload);
    _boostPersistence.AddBoostTime(_bundle.Seconds, _bundle.Multiplier);
    _boostTriggers.EmitBoostPurchasedEvent(_bundle);
    _engineAnalytics.LogSupercashSpent(_bundle.Name);
}

BoostsBundlePool::BoostsBundlePool(Deps deps) {
    for (const auto& bundle : deps._config.Bundles) {
        _models.emplace(bundle.BoostId, deps._modelFactory.Create(bundle));
    }
}

}  // namespace homeroom
