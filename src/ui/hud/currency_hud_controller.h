#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class HudView;
class ICashPersistence;
class ICurrencyParticleService;
class IShopModel;
class IShopUnlockModel;
class ISuperCashPersistence;
class ResourcesHudView;
enum class ShopSection;

struct CurrencyHudControllerDeps {
    IDisposer& _disposer;
    HudView& _hud;
    ICashPersistence& _cashPersistence;
    ISuperCashPersistence& _superCashPersistence;
    ICurrencyParticleService& _currencyParticleService;
    IShopModel& _shopModel;
    IShopUnlockModel& _shopUnlockModel;
};

/// Feeds the counters of cash and gems. The cash counter leaves out what coins on their way to it are yet to bring.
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
