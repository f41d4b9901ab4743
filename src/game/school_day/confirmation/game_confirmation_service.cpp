/*
 * Decides which message a player sees before spending gems, and passes plain confirmations on to
 * the general service. A purchase request becomes a question if the caller reports enough gems,
 * and otherwise an offer or a banner. No gems are taken here: the cost only goes into the text,
 * and paying is left to the caller's action.
 */
#include "game/school_day/confirmation/game_confirmation_service.h"

#include "game/shop/shop/shop_model.h"
#include "game/tutorials/introduction/introduction_tutorial_collection.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

rx::Observable<ConfirmationDto> GameConfirmationService::OnNextConfirmationPanel() const {
    return _confirmationService.OnNextConfirmationPanel();
}

void GameConfirmationService::ShowConfirmationPanel(const ConfirmationDto& request) {
    _confirmationService.ShowConfirmationPanel(request);
}

void GameConfirmationService::ShowPremiumPurchaseConfirmationPanel(double cost, bool haveEnoughCash,
                                                                   std::string confirmationText,
                                                                   std::function<void()> confirmationAction,
                                                                   ConfirmationHeaderType headerType) {
    // The confirmation action is dropped here, so a player who goes on to get gems has to start
    // the purchase again.
    if (!haveEnoughCash) return OfferGems();
    ShowConfirmationPanel({.DescriptionText = LocalizationKeys::BuyForSupercash(cost),
                           .ConfirmationText = std::move(confirmationText),
                           .ConfirmationAction = std::move(confirmationAction),
                           .HeaderType = headerType});
}

void GameConfirmationService::OfferGems() {
    if (!_introductionTutorials.IsCompleted().Value()) {
        return _textBannerService.ShowBanner(LocalizationKeys::NotEnoughGems());
    }
    // The shop is resolved only when the button is pressed. The action holds `this`, so the
    // service must still exist then.
    ShowConfirmationPanel({.DescriptionText = LocalizationKeys::NotEnoughGems(),
                           .ConfirmationText = ScriptLocalization::GoToShop(),
                           .ConfirmationAction = [this] { _shopModel->OpenAt(ShopSection::Gems); },
                           .HeaderType = ConfirmationHeaderType::NotEnoughSuperCash});
}

}  // namespace homeroom
