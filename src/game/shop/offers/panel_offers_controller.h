#pragma once

#include <optional>

#include "core/lifetime/custom_lifecycle.h"
#include "core/views/view_pool.h"
#include "game/shop/cards/large_shop_item_controller.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class AdBoostPanelView;
class IIapProductCatalogue;
class IShopModel;
class IapShowInShopStrategy;
class IdleCashPanelView;
enum class IapType;

struct PanelOffersControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<IdleCashPanelView>& _idleCashPanel;
    IPanelControllerService<AdBoostPanelView>& _adBoostPanel;
    IIapProductCatalogue& _catalogue;
    IIapPackageCollectionModel& _packages;
    IShopModel& _shopModel;
    IapShowInShopStrategy& _showInShop;
    IViewPool<LargeShopItemView>& _largeItemPool;
    DefaultLargeShopItemController::Factory _largeItemFactory;
};

/// Points from the idle-cash panel and the boost panel to the shop, while it has more time or income to sell.
class PanelOffersController final : public IInitializable, private PanelOffersControllerDeps {
public:
    using Deps = PanelOffersControllerDeps;
    explicit PanelOffersController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void OfferIdleTime(IdleCashPanelView& view);
    void OfferBoosts(AdBoostPanelView& view);
    void OfferBoost(AdBoostPanelView& view, std::optional<int> iapId);
    /// The first package of a kind that the player does not own.
    rx::Observable<std::optional<int>> FirstNotOwned(IapType type) const;

    CustomLifecycle _boostOffer{_disposer};
};

}  // namespace homeroom
