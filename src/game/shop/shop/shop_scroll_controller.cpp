#include "game/shop/shop/shop_scroll_controller.h"

namespace homeroom {
namespace {

constexpr float ScrollSeconds = 0.1F;

}  // namespace

ShopScrollController::ShopScrollController(Deps deps, widgets::ScrollView list, IDisposer& disposer)
    : Deps(deps), _list(std::move(list)) {
    Follow(_shopModel.OnJumpToShopSection(), _targets.Sections, disposer);
    Follow(_shopModel.OnJumpToIapId(), _targets.ItemsByIapId, disposer);
    Follow(_shopModel.OnJumpToIgpId(), _targets.ItemsByIgpId, disposer);
    // The last cards are laid out a frame after they are made.
    rx::Observable<>(_built)
        .DelayFrame(1)
        .Subscribe([this] {
            if (const auto jump = std::exchange(_pendingJump, nullptr)) jump();
        })
        .AddTo(disposer);
}

void ShopScrollController::Built() {
    _isBuilt = true;
    _built.OnNext();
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
    // A panel that has just been built is laid out by then; one that is still being built makes the last jump later.
    jumps.DelayFrame(1)
        .Subscribe([this, jump](Key key) {
            if (_isBuilt) return jump(key);
            _pendingJump = [jump, key] { jump(key); };
        })
        .AddTo(disposer);
}

}  // namespace homeroom
