/*
 * Runs the card that trades gems for cash. The constructor looks up settings and package, fills in
 * the fixed parts and hands over to Bind, which keeps the amount and the button up to date. A tap
 * goes through Buy, which makes the purchase and then shows the reward.
 */
#include "game/shop/cards/instant_cash_shop_item_controller.h"

#include "core/logging/logger.h"
#include "game/economy/instant_cash/instant_cash_model.h"
#include "game/economy/packages/igp_package_model.h"
#include "game/shop/cards/shop_item_views.h"
#include "game/shop/shop/shop_packages_config.h"
#include "platform/text/culture.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

InstantCashShopItemController::InstantCashShopItemController(Deps deps, int igpId, InstantCashShopItemView& view,
                                                             IDisposer& disposer)
    : Deps(deps),
      _settings(_shopPackagesConfig.TryGetInstantCashIgpOfferSettings(igpId)),
      _packageModel(_packages.TryGetPackage(igpId)) {
    // Returning before Bind means no tap can reach Buy, which uses both pointers without checking
    // them.
    if (!_settings) {
        _logger.Error("Can't find settings for IgpPackage with id {0}", igpId);
        return;
    }
    if (!_packageModel) {
        _logger.Error("Can't find IgpPackage with id {0} on collection", igpId);
        return;
    }

    // The package needs at least one reward item, and the first one's SubType decides which cash
    // amount is followed. This has to come before Bind, which subscribes to it.
    _instantCashAmount = _instantCashModel.GetReactiveCashAmount(_packageModel->RewardItems().at(0).SubType, disposer);
    view.SetName(text::Format("igp_{0}", igpId));
    view.SetImage(_settings->ShopImage);
    view.SetBackground(_settings->Background);
    view.SetPriceText(
        text::Format(text::CurrentCulture(), "{0}{1:N0}", InLineSprite::SuperCash, _packageModel->Cost()));
    Bind(view, disposer);
}

void InstantCashShopItemController::Bind(InstantCashShopItemView& view, IDisposer& disposer) {
    _instantCashAmount.Subscribe([&view](double amount) { view.SetAmountText(LocalizationKeys::Cash(amount)); })
        .AddTo(disposer);
    // The button is interactable only while the package can be bought, so Buy makes no check of
    // its own.
    _packageModel->CanPurchase()
        .Subscribe([&view](bool canPurchase) { view.BuyButton.SetInteractable(canPurchase); })
        .AddTo(disposer);
    // The handlers capture this, so unlike the gem card's controller, this one must live until the
    // disposer runs.
    view.BuyButton.OnClickAsObservable().Subscribe([this] { Buy(); }).AddTo(disposer);
    // A tap on the disabled button isn't lost: it tells the player that gems are lacking.
    view.BuyButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(ScriptLocalization::NotEnoughSuperCash()); })
        .AddTo(disposer);
}

void InstantCashShopItemController::Buy() {
    _packageModel->Purchase();
    // The cash text is read from the property at this moment, after the purchase, rather than kept
    // from when the card was filled.
    _rewardOverlayTrigger.ShowOverlay({.RewardType = RewardOverlayType::SimpleRewardLikeShop,
                                       .RewardOverlayContent = _settings->ShopImage,
                                       .HeaderText = ScriptLocalization::YouReceived(),
                                       .DescriptionText = LocalizationKeys::Cash(_instantCashAmount.Value())});
}

}  // namespace homeroom
