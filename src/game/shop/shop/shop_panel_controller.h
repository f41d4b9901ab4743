/*
 * Declares the controller that assembles the shop panel from pooled views and the controllers made
 * for them. Initialize() waits for the panel's view, then Build() queues the work that calls the
 * three creation methods. Those methods share a pattern: spawn a view under its parent, create its
 * controller with the same disposer, and return the view for scrolling and nesting.
 */
#pragma once

#include "core/views/view_pool.h"
#include "game/shop/cards/large_shop_item_controller.h"
#include "game/shop/shop/shop_scroll_controller.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class GemsShopItemController;
class GemsShopItemView;
class IDispatcher;
class IIapProductCatalogue;
class INetworkConnectionService;
class IapPurchaseInstantlyStrategy;
class IapShowFullScreenStrategy;
class InstantCashShopItemController;
class InstantCashShopItemView;
class ShopPanelView;
class ShopSectionController;
class ShopSectionView;
struct ShopConfig;
struct ShopSectionSetting;

struct ShopPanelControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IPanelControllerService<ShopPanelView>& _panel;
    const ShopConfig& _shopConfig;
    IIapProductCatalogue& _catalogue;
    INetworkConnectionService& _networkConnectionService;
    // Both are taken by concrete type, since the controller itself picks one for each card and
    // passes it on as an IIapProcessStrategy.
    IapPurchaseInstantlyStrategy& _purchaseInstantly;
    IapShowFullScreenStrategy& _showFullScreen;
    IViewPool<ShopSectionView>& _sectionPool;
    IViewPool<LargeShopItemView>& _largeItemPool;
    IViewPool<GemsShopItemView>& _gemsItemPool;
    IViewPool<InstantCashShopItemView>& _instantCashItemPool;
    // The factory's template arguments after the controller type are what Create() is given for
    // each view, such as the setting and the disposer.
    di::Factory<ShopSectionController, const ShopSectionSetting&, ShopSectionView&, IDisposer&> _sectionFactory;
    DefaultLargeShopItemController::Factory _largeItemFactory;
    di::Factory<GemsShopItemController, int, GemsShopItemView&, IIapProcessStrategy&, IDisposer&> _gemsItemFactory;
    di::Factory<InstantCashShopItemController, int, InstantCashShopItemView&, IDisposer&> _instantCashItemFactory;
    // The scroll controller is made for a particular view's list, so it comes from a factory
    // rather than as a shared reference.
    di::Factory<ShopScrollController, widgets::ScrollView, IDisposer&> _scrollFactory;
};

/// Builds the shop's sections and cards when it is first opened in a level, a few cards a frame.
class ShopPanelController final : public IInitializable, private ShopPanelControllerDeps {
public:
    using Deps = ShopPanelControllerDeps;
    explicit ShopPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Build(ShopPanelView& view);
    // Returns the spawned section so that the card steps that follow can use it as their parent,
    // and enters its scroll target in targets.
    ShopSectionView& AddSection(const ShopSectionSetting& setting, const widgets::Item& list,
                                ShopScrollTargets& targets);
    // The returned item is the card itself, which the caller stores under the package's id as a
    // scroll target.
    widgets::Item CreateIapShopItemView(int iapId, const widgets::Item& section);
    widgets::Item CreateIgpShopItemView(int igpId, const widgets::Item& section);
};

}  // namespace homeroom
