/*
 * Runs one decoration tile by tying its two buttons to the coverings facade. Buying goes straight
 * to Purchase for ordinary coverings, and through a confirmation dialog and the _confirmed subject
 * for premium ones. Selecting changes the area's stored choice, whereas Preview paints only the
 * area's view. The state shown on the tile follows the facade's properties until the disposer
 * ends.
 */
#include "game/areas/decoration_panel/decoration_item_controller.h"

#include "core/lifetime/disposer.h"
#include "game/areas/decoration_panel/decoration_item_view.h"
#include "game/areas/decorations/decorated_area_facade.h"
#include "game/areas/decorations/decorations_config.h"
#include "game/areas/views/school_areas_view.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {
namespace {

constexpr float RewardImageScale = 0.7F;

}  // namespace

DecorationItemController::DecorationItemController(Deps deps, DecorationItemView& view, SCFlow flow,
                                                   const DecorationDto& decoration, AreaId area, IDisposer& disposer)
    : Deps(deps),
      _flow(flow),
      _decoration(decoration),
      _area(area),
      _price(_decorations.Price(decoration.Id)),
      _canBuy(_decorations.CanBuy(area, decoration.Id)) {
    view.SetDecorationSprite(decoration.PreviewSprite());
    BindBuyButton(view, disposer);
    BindSelectButton(view, disposer);
    OnDisposal(disposer, [this] {
        // A preview leaves the stored choice untouched, so announcing that choice again is enough
        // to paint over it. Tiles that were never previewed have nothing to undo.
        if (_wasPreviewed) _decorations.ForceNotify(_area);
    });
}

void DecorationItemController::BindBuyButton(DecorationItemView& view, IDisposer& disposer) {
    const bool isPremium = _decorations.IsPremium(_decoration.Id);
    view.SetIsPremium(isPremium);
    // The handlers hold the view by reference, and the view goes back to its pool. Tying them to
    // the disposer keeps an old item from writing to a tile that has been handed out again.
    _canBuy
        .Subscribe([this, &view, isPremium](bool canBuy) {
            view.SetBuyText(isPremium ? LocalizationKeys::PremiumBuy(_price, canBuy)
                                      : LocalizationKeys::Buy(_price, canBuy));
            // A premium button stays clickable when the player cannot pay, because
            // RequestPremiumPurchase has its own answer to that. An ordinary one is disabled, and
            // a click on it leads to the cash banner below.
            view.BuyButton.SetInteractable(canBuy || isPremium);
        })
        .AddTo(disposer);
    view.BuyButton.OnClickAsObservable()
        .Subscribe([this, isPremium] { isPremium ? RequestPremiumPurchase() : Purchase(); })
        .AddTo(disposer);
    view.BuyButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(LocalizationKeys::NotEnoughCash()); })
        .AddTo(disposer);
    // A confirmation that arrives after the disposer has ended finds no subscriber here and buys
    // nothing.
    _confirmed.Subscribe([this] { Purchase(); }).AddTo(disposer);
}

void DecorationItemController::BindSelectButton(DecorationItemView& view, IDisposer& disposer) {
    const DecorationComponentId id = _decoration.Id;
    _decorations.IsBought(_area, id).Subscribe([&view](bool isBought) { view.SetIsOwned(isBought); }).AddTo(disposer);
    // The selection is watched per type, so choosing a floor does not touch the mark on a wall
    // tile.
    _decorations.SelectedDecoration(_area, _decoration.DecorationType)
        .Subscribe([&view, id](DecorationComponentId selected) { view.SetIsSelected(selected == id); })
        .AddTo(disposer);
    _decorations.CanSelect(_area, id)
        .Subscribe([&view](bool canSelect) { view.SelectButton.SetInteractable(canSelect); })
        .AddTo(disposer);
    view.SelectButton.OnClickAsObservable()
        .Subscribe([this, id] { _decorations.SelectDecoration(_area, id); })
        .AddTo(disposer);
    // The select button is disabled both for a covering not yet bought and for the one already
    // chosen; a click previews it in either case.
    view.SelectButton.OnClickNonInteractableAsObservable().Subscribe([this] { Preview(); }).AddTo(disposer);
}

void DecorationItemController::RequestPremiumPurchase() {
    // Only the disabled flow stops here when the money is short. With SCFlow::Enabled the dialog
    // opens all the same and is told through _canBuy that the player cannot pay.
    if (_flow == SCFlow::Disabled && !_canBuy.Value()) {
        return _textBannerService.ShowBanner(ScriptLocalization::NotEnoughSuperCash());
    }
    // The dialog may outlive this item, so it is given the subject rather than `this`.
    _confirmationService.ShowPremiumPurchaseConfirmationPanel(_price, _canBuy.Value(), ScriptLocalization::Buy(),
                                                              [confirmed = _confirmed] { confirmed.OnNext(); });
}

void DecorationItemController::Purchase() {
    // Buying has to come first: the area's model refuses to select a covering that is not bought
    // yet, and the room would keep its old one.
    _decorations.Buy(_decoration.Id);
    _decorations.SelectDecoration(_area, _decoration.Id);
    _rewardOverlay.ShowOverlay({
        .RewardType = RewardOverlayType::SimpleReward,
        .RewardOverlayContent = _decoration.PreviewSprite(),
        .HeaderText = ScriptLocalization::NewDecoration(),
        .DescriptionText = ScriptLocalization::CongratsDecorationAcquired(),
        .ImageScale = RewardImageScale,
    });
}

void DecorationItemController::Preview() {
    // Stays set for the rest of the item's life, even if another tile is previewed afterwards.
    _wasPreviewed = true;
    _schoolAreasView.GetAreaView(_area).Decorate(_decoration.DecorationType, _decoration.Material);
}

}  // namespace homeroom
