/*
 * Turns the permanent boost items into a summed income bonus and, one by one, into members of the
 * boost pool.
 */
#include "game/economy/boosts/permanent_boost.h"

#include <limits>
#include <numeric>

#include "extensions/dictionary_extensions.h"
#include "game/economy/game_items/game_item_collection_model.h"

namespace homeroom {

PermanentIncomeBoostData::PermanentIncomeBoostData(const std::vector<PermanentIncomeBoostsEntity>& rows)
    : _rows(ToDictionary(rows, &PermanentIncomeBoostsEntity::IncomeBoostType)) {}

rx::Observable<double> ObservePermanentBonus(const IGameItemCollectionModel& items) {
    std::vector<rx::Observable<double>> bonuses;
    for (const auto* item : items.OfType<PermanentIncomeBoostGameItemModel>()) {
        // Subtracting 1 leaves only the gain, so that items add up: factors of 1.25 and 1.5 give
        // 0.25 + 0.5 = 0.75, not the product's 0.875.
        const double bonus = item->Factor() - 1;
        bonuses.push_back(item->EffectiveHasAny().Select([bonus](bool isOwned) { return isOwned ? bonus : 0; }));
    }
    // CombineLatest over no sources never emits a value, so without this line subscribers would
    // wait in vain for their first bonus.
    if (bonuses.empty()) return rx::Return(0.0);
    return rx::CombineLatest(bonuses).Select([](const auto& all) { return std::reduce(all.begin(), all.end()); });
}

PermanentBoostModel::PermanentBoostModel(const PermanentIncomeBoostGameItemModel& item, IDisposer& disposer)
    : _item(item),
      _remainingActiveTime(item.HasAny()
                               .Select([](bool isOwned) { return isOwned ? std::numeric_limits<double>::max() : 0; })
                               .ToReadOnlyProperty(disposer)) {}

}  // namespace homeroom
