/*
 * Declares a controller that is handed its collaborators by reference and does its work through
 * subscriptions made in Initialize. Forward declarations keep the economy and shop headers out of
 * the files that include this one.
 */
#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class HudView;
class ICashPersistence;
class IShopModel;
class IShopUnlockModel;
class ISuperCashPersistence;
class ResourcesHudView;
enum class ShopSection;

// References only: the objects behind them must outlive the subscriptions held by the disposer.
struct CurrencyHudControllerDeps {
    IDisposer& _disposer;
    HudView& _hud;
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _superCashPersistence;
    IShopModel& _shopModel;
    IShopUnlockModel& _shopUnlockModel;
};

/// Feeds the counters of cash and gems.
class CurrencyHudController final : public IInitializable, private CurrencyHudControllerDeps {
public:
    using Deps = CurrencyHudControllerDeps;
    explicit CurrencyHudController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void BindCash(ResourcesHudView& view);
    void BindGems(ResourcesHudView& view);
    void BindShopButton(ResourcesHudView& view, ShopSection section);
};

}  // namespace homeroom
