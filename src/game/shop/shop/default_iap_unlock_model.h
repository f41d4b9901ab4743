#pragma once

#include "game/economy/packages/availability_strategy.h"
#include "game/shop/shop/shop_unlock_model.h"

namespace homeroom {

struct DefaultIapUnlockModelDeps {
    IShopUnlockModel& _shopUnlockModel;
};

/// Every package goes on sale when the shop opens.
class DefaultIapUnlockModel final : public IIapUnlockModel, private DefaultIapUnlockModelDeps {
public:
    using Deps = DefaultIapUnlockModelDeps;
    explicit DefaultIapUnlockModel(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<bool> IsUnlocked() const override { return _shopUnlockModel.IsUnlocked(); }
};

}  // namespace homeroom
