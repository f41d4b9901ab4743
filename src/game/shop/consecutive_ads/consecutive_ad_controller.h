#pragma once

#include "platform/di/deps.h"
#include "platform/rx/disposable.h"

namespace homeroom {

namespace widgets {
class Item;
}
class ConsecutiveAdView;
class IConsecutiveAdModel;
class IShopUnlockModel;
template <class TView>
class IViewFactory;

struct ConsecutiveAdControllerDeps {
    IViewFactory<ConsecutiveAdView>& _viewFactory;
    IConsecutiveAdModel& _model;
    IShopUnlockModel& _shopUnlockModel;
};

/// Puts the ladder's card into a slot of another feature's panel, until the disposer ends.
class ConsecutiveAdController final : private ConsecutiveAdControllerDeps {
public:
    using Deps = ConsecutiveAdControllerDeps;
    using Factory = di::Factory<ConsecutiveAdController, const widgets::Item&, IDisposer&>;
    ConsecutiveAdController(Deps deps, const widgets::Item& slot, IDisposer& disposer);
};

}  // namespace homeroom
