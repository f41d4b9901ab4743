#include "game/shop/shop/shop_scroll_controller.h"

namespace homeroom {
namespace {

constexpr float ScrollSeconds = 0.1F;

}  // namespace

ShopScrollController::ShopScrollController(Deps deps, ShopScrollTargets targets, widgets::ScrollView list,
                                           IDisposer& disposer)
    : Deps(deps), _targets(std::move(targets)), _list(std::move(list)) {
    Follow(_shopModel.OnJumpToShopSection(), _targets.Sections, disposer);
    Follow(_shopModel.OnJumpToIapId(), _targets.ItemsByIapId, disposer);
    Follow(_shopModel.OnJumpToIgpId(), _targets.ItemsByIgpId, disposer);
}

template <class Key>
void ShopScrollController::Follow(const rx::Observable<Key>& jumps, const std::map<Key, widgets::Item>& targets,
                                  IDisposer& disposer) {
    const auto jump = [this, &targets](Key key) {
        // A hidden target has no place in the list.
        const auto found = targets.find(key);
        if (found == targets.end() || !found->second.IsShown()) return _list.ScrollTo(0, ScrollSeconds);
        _list.ScrollTo(found->second, ScrollSeconds);
    };
    // A panel that has just been built is laid out by then.
    jumps.DelayFrame(1).Subscribe(jump).AddTo(disposer);
}

}  // namespace homeroom
