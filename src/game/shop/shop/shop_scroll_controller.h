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
    ShopScrollController(Deps deps, widgets::ScrollView list, IDisposer& disposer);

    /// Filled while the shop is built.
    ShopScrollTargets& Targets() { return _targets; }
    /// Once every card is in the list. A jump that was asked for before is made then.
    void Built();

private:
    template <class Key>
    void Follow(const rx::Observable<Key>& jumps, const std::map<Key, widgets::Item>& targets, IDisposer& disposer);

    ShopScrollTargets _targets;
    widgets::ScrollView _list;
    bool _isBuilt = false;
    std::function<void()> _pendingJump;
    rx::Subject<> _built;
};

}  // namespace homeroom
