#pragma once

#include "game/economy/game_items/game_item_persistence.h"

namespace homeroom {

/// An item that the player may own. Items that have an effect derive from it.
class GameItemModel {
public:
    GameItemModel(GameItemPersistence persistence, IDisposer& disposer);
    virtual ~GameItemModel() = default;

    int Id() const { return _persistence.Id; }
    GameItemType Type() const { return _persistence.GameItemType; }
    int SubType() const { return _persistence.SubType; }

    rx::ReadOnlyProperty<double> Amount() const { return _persistence.Amount; }
    rx::ReadOnlyProperty<bool> HasAny() const { return _hasAny; }
    /// Both stop at zero.
    void AddAmount(double amount);
    void DeductAmount(double amount) { AddAmount(-amount); }

    rx::ReadOnlyProperty<bool> IsEnabled() const { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) { _isEnabled.SetValue(isEnabled); }
    /// While the item is disabled, these read as if none were owned.
    rx::ReadOnlyProperty<double> EffectiveAmount() const { return _effectiveAmount; }
    rx::ReadOnlyProperty<bool> EffectiveHasAny() const { return _effectiveHasAny; }

private:
    GameItemPersistence _persistence;
    rx::Property<bool> _isEnabled{true};
    rx::ReadOnlyProperty<bool> _hasAny;
    rx::ReadOnlyProperty<double> _effectiveAmount;
    rx::ReadOnlyProperty<bool> _effectiveHasAny;
};

}  // namespace homeroom
