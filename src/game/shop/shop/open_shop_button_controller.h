/*
 * Declares the controller between a shop button's view and the shop's models. The constructor only
 * stores references, so the button neither reacts nor follows the unlock state until Initialize()
 * has run.
 */
#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IShopModel;
class IShopUnlockModel;
class OpenShopView;

struct OpenShopButtonControllerDeps {
    IDisposer& _disposer;
    OpenShopView& _view;
    IShopModel& _shopModel;
    IShopUnlockModel& _shopUnlockModel;
};

class OpenShopButtonController final : public IInitializable, private OpenShopButtonControllerDeps {
public:
    using Deps = OpenShopButtonControllerDeps;
    explicit OpenShopButtonController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
