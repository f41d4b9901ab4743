#include "game/shop/shop/shop_panel_controller.h"

#include "app/network/network_connection_service.h"
#include "game/shop/cards/gems_shop_item_controller.h"
#include "game/shop/cards/iap_process_strategy.h"
#include "game/shop/cards/instant_cash_shop_item_controller.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/shop/shop_config.h"
#include "game/shop/shop/shop_section_controller.h"
#include "game/shop/shop/shop_views.h"

namespace homeroom {

void ShopPanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](ShopPanelView& view) { Build(view); }).AddTo(_disposer);
}

void ShopPanelController::Build(ShopPanelView& view) {
    view.SetTitleTerm(_shopConfig.Title);
    view.SetNoInternetTerm(_shopConfig.NoInternetText);
    _networkConnectionService.IsConnected()
        .Subscribe([&view](bool isConnected) { view.SetIapsAvailable(isConnected); })
        .AddTo(_disposer);

    ShopScrollTargets targets;
    for (const auto& setting : _shopConfig.Sections) {
        AddSection(setting, view.Sections, targets);
    }
    _scrollFactory.Create(std::move(targets), view.Sections, _disposer);
}

void ShopPanelController::AddSection(const ShopSectionSetting& setting, const widgets::Item& list,
                                     ShopScrollTargets& targets) {
    auto& section = _sectionPool.Spawn(_disposer, list);
    _sectionFactory.Create(setting, section, _disposer);
    targets.Sections[setting.ShopSection] = section.ScrollTarget();
    for (const int iapId : setting.IapIds) {
        targets.ItemsByIapId[iapId] = CreateIapShopItemView(iapId, section);
    }
    for (const int igpId : setting.IgpIds) {
        targets.ItemsByIgpId[igpId] = CreateIgpShopItemView(igpId, section);
    }
}

widgets::Item ShopPanelController::CreateIapShopItemView(int iapId, const widgets::Item& section) {
    const IapType type = _catalogue.GetIapType(iapId);
    if (type == IapType::Gems) {
        auto& card = _gemsItemPool.Spawn(_disposer, section);
        _gemsItemFactory.Create(iapId, card, _purchaseInstantly, _disposer);
        return card;
    }

    IIapProcessStrategy* strategy = &_purchaseInstantly;
    if (type == IapType::NoAds) strategy = &_showFullScreen;
    const bool hideIfUnavailable = type == IapType::ComboOffer1 || type == IapType::ComboOffer2;
    auto& card = _largeItemPool.Spawn(_disposer, section);
    _largeItemFactory.Create(iapId, card, *strategy, _disposer, hideIfUnavailable);
    return card;
}

widgets::Item ShopPanelController::CreateIgpShopItemView(int igpId, const widgets::Item& section) {
    auto& card = _instantCashItemPool.Spawn(_disposer, section);
    _instantCashItemFactory.Create(igpId, card, _disposer);
    return card;
}

}  // namespace homeroom
