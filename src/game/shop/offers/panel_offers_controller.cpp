/*
 * Adds shop offers to the idle-cash and boost panels, each driven by the first package of a type
 * that is not yet owned. The idle-cash panel gets a button that leads to the shop, while the boost
 * panel gets a card for the package itself. Both react when ownership changes.
 */
#include "game/shop/offers/panel_offers_controller.h"

#include "game/economy/ad_boost/ad_boost_panel_view.h"
#include "game/economy/idle/idle_cash_panel_view.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/cards/iap_process_strategy.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/purchases/iap_product_catalogue.h"
#include "game/shop/shop/shop_model.h"

namespace homeroom {

void PanelOffersController::Initialize() {
    _idleCashPanel.ViewInitialized()
        .Subscribe([this](IdleCashPanelView& view) { OfferIdleTime(view); })
        .AddTo(_disposer);
    _adBoostPanel.ViewInitialized().Subscribe([this](AdBoostPanelView& view) { OfferBoosts(view); }).AddTo(_disposer);
}

void PanelOffersController::OfferIdleTime(IdleCashPanelView& view) {
    FirstNotOwned(IapType::IdleTimeExtension)
        .Subscribe([&view](std::optional<int> iapId) { view.SetAreShopOffersAvailable(iapId.has_value()); })
        .AddTo(_disposer);
    view.ViewOfferButton.OnClickAsObservable()
        .Subscribe([this] { _shopModel.OpenAt(ShopSection::IdleTimeOffers); })
        .AddTo(_disposer);
}

void PanelOffersController::OfferBoosts(AdBoostPanelView& view) {
    FirstNotOwned(IapType::PermanentIncomeBoost)
        .Subscribe([this, &view](std::optional<int> iapId) { OfferBoost(view, iapId); })
        .AddTo(_disposer);
}

void PanelOffersController::OfferBoost(AdBoostPanelView& view, std::optional<int> iapId) {
    // Removes the previous card and its subscriptions before anything else. This also clears the
    // slot when the last boost is bought; without it, the old card would stay beside the new one.
    _boostOffer.Reset();
    view.OfferSlot.SetVisible(iapId.has_value());
    if (!iapId) return;
    auto& card = _largeItemPool.Spawn(_boostOffer, view.OfferSlot);
    // The card's controller shares the card's lifecycle, so both end at the next reset.
    _largeItemFactory.Create(*iapId, card, _showInShop, _boostOffer, false);
}

rx::Observable<std::optional<int>> PanelOffersController::FirstNotOwned(IapType type) const {
    const auto iapIds = _catalogue.GetIapIdsByIapType(type);
    std::vector<rx::Observable<bool>> flags;
    for (const int iapId : iapIds) {
        // Flags are added in the order of `iapIds`, so a flag's index is also its package's index.
        flags.push_back(_packages.GetPackage(iapId).IsOwned());
    }
    // Captures the ids by value, because the observable outlives this call. For ids 11, 12, 13
    // with flags true, false, false, the first false is at index 1, giving 12. With all flags true
    // there is no value.
    const auto firstNotOwned = [iapIds](const std::vector<bool>& isOwned) -> std::optional<int> {
        const auto found = std::ranges::find(isOwned, false);
        if (found == isOwned.end()) return std::nullopt;
        return iapIds[found - isOwned.begin()];
    };
    // Buying 13 while 12 is still first gives 12 again, which is dropped, so the boost card is not
    // rebuilt for nothing.
    return rx::CombineLatest(flags).Select(firstNotOwned).DistinctUntilChanged();
}

}  // namespace homeroom
