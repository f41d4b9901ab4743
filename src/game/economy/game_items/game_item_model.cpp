/*
 * Derives the owned and effective values of an item from its stored amount and its enabled flag.
 */
#include "game/economy/game_items/game_item_model.h"

namespace homeroom {
namespace {

bool IsAny(double amount) {
    return amount > 0;
}

}  // namespace

// The members build on one another, `_effectiveHasAny` on `_effectiveAmount` and that on
// `_isEnabled`, so their declaration order matters.
GameItemModel::GameItemModel(GameItemPersistence persistence, IDisposer& disposer)
    : _persistence(std::move(persistence)),
      _hasAny(Amount().Select(IsAny).ToReadOnlyProperty(disposer)),
      _effectiveAmount(rx::CombineLatest(_isEnabled, Amount())
                           .Select([](bool isEnabled, double amount) { return isEnabled ? amount : 0; })
                           .ToReadOnlyProperty(disposer)),
      _effectiveHasAny(_effectiveAmount.Select(IsAny).ToReadOnlyProperty(disposer)) {}

void GameItemModel::AddAmount(double amount) {
    // Deducting 5 from 3 leaves 0, and the missing 2 are dropped without an error.
    _persistence.Amount.SetValue(std::max(0.0, Amount().Value() + amount));
}

}  // namespace homeroom
