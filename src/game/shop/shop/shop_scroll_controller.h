#pragma once

#include <map>

#include "game/shop/shop/shop_model.h"
#include "platform/widgets/controls.h"

namespace homeroom {

/// What the shop can scroll to.
struct ShopScrollTargets {
    std::map<ShopSection, widgets::Item> Sections;
    std::map<int, widgets::Item> ItemsByIapId;
    std::map<int, widgets::Item> ItemsByIgpId;
};

struct ShopScrollControllerDeps {
    IShopModel& _shopModel;
};

/// Scrolls to what the shop was opened at, or to its start if it has no such thing.
class ShopScrollController final : private ShopScrollControllerDeps {
public:
    using Deps = ShopScrollControllerDeps;
    ShopScrollController(Deps deps, ShopScrollTargets targets, widgets::ScrollView list, IDisposer& disposer);

private:
    template <class Key>
    void Follow(const rx::Observable<Key>& jumps, const std::map<Key, widgets::Item>& targets, IDisposer& disposer);

    ShopScrollTargets _targets;
    widgets::ScrollView _list;
};

}  // namespace homeroom
