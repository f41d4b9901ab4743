/*
 * Merges the advert boost, the permanent boosts and the bought ones into one income factor and one
 * time until the next of them runs out. Each boost is listed and watched through Add, and a change
 * in its activity makes Recalculate work out both results again from the boosts then active.
 */
#include "game/economy/boosts/boost_pool.h"

#include <cmath>
#include <ranges>

#include "extensions/enumerable_extensions.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/economy/boosts/boost_persistence.h"
#include "game/economy/boosts/permanent_boost.h"
#include "game/economy/boosts/timed_boost_model.h"
#include "game/economy/game_items/game_item_collection_model.h"

namespace homeroom {
namespace {

double CombinedFactor(const std::vector<const ITimedBoostModel*>& boosts) {
    double sum = 1;
    double product = 1;
    for (const auto* boost : boosts) {
        if (boost->Type() == BoostType::Additive) {
            // Only the part above 1 adds up: 2 and 3 make 1 + 1 + 2 = 4, and a multiplier of 2
            // lifts that to 8. With no boosts the result is 1.
            sum += boost->Factor() - 1;
        } else {
            product *= boost->Factor();
        }
    }
    return sum * product;
}

/// Halves go to the even neighbour.
double RoundToHundredths(double value) {
    // 1.125 becomes 112.5, then 112, and so 1.12.
    return std::nearbyint(value * 100) / 100;
}

}  // namespace

BoostPool::BoostPool(Deps deps) : Deps(deps) {
    Add(_adBoost);
    for (const auto* item : _gameItemCollectionModel.OfType<PermanentIncomeBoostGameItemModel>()) {
        Adopt(std::make_shared<PermanentBoostModel>(*item, _disposer));
    }
    const auto bought = _boostPersistence.Boosts();
    const auto addBought = [this](const auto& entry) { Adopt(_timedBoostFactory.Create(entry.Key, entry.Value)); };
    // Entries already there are taken first, then the observer handles later ones. More time on a
    // known factor adds no entry and reaches its boost through the property.
    std::ranges::for_each(bought, addBought);
    bought.ObserveAdd().Subscribe(addBought).AddTo(_disposer);
}

void BoostPool::Add(const ITimedBoostModel& boost) {
    // Listed before subscribing, so that a recalculation set off by this boost includes it. Only
    // the address is kept, so the boost must outlive its use here.
    _boosts.push_back(&boost);
    boost.IsActive().Subscribe([this] { Recalculate(); }).AddTo(_disposer);
}

void BoostPool::Adopt(std::shared_ptr<ITimedBoostModel> boost) {
    // The common list holds plain pointers, so the boosts made for the pool are kept alive here.
    Add(*_ownBoosts.emplace_back(std::move(boost)));
}

void BoostPool::Recalculate() {
    const auto active = ToVector(std::views::filter(_boosts, [](auto* boost) { return boost->IsActive().Value(); }));
    _boostFactor.SetValue(RoundToHundredths(CombinedFactor(active)));

    // Lets go of the boost followed so far, whose time would otherwise go on being written to the
    // same property.
    _nextToRunOut.Reset();
    if (active.empty()) return _smallestTimeRemaining.SetValue(0);
    const auto* next = std::ranges::min(active, {}, [](auto* boost) { return boost->RemainingActiveTime().Value(); });
    _smallestTimeRemaining.Follow(next->RemainingActiveTime()).AddTo(_nextToRunOut);
}

}  // namespace homeroom
