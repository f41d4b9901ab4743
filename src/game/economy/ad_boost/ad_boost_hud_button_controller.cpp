/*
 * Feeds the HUD button from three sources: the permanent bonus, the unlock state and the advert
 * boost's countdown. Initialize subscribes the view to them and sends presses to the button
 * service, which decides what a press does. The subscriptions are tied to the disposer.
 */
#include "game/economy/ad_boost/ad_boost_hud_button_controller.h"

#include "core/formatting/time_formatter.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/ad_boost/ad_boost_button_controller_service.h"
#include "game/economy/ad_boost/ad_boost_hud_button_view.h"
#include "game/economy/ad_boost/ad_boost_unlock_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "game/economy/boosts/permanent_boost_info_provider.h"
#include "ui/localization/localization_keys.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {

void AdBoostHudButtonController::Initialize() {
    _permanentBoostInfo.PermanentBoostBonusVisible()
        .Subscribe([this](bool visible) { _view.SetProfitBoostPercentVisible(visible); })
        .AddTo(_disposer);
    _permanentBoostInfo.PermanentBonusPercent()
        .Subscribe([this](const std::string& text) { _view.SetProfitPercentText(text); })
        .AddTo(_disposer);

    _unlockModel.IsUnlocked().Subscribe([this](bool unlocked) { _view.SetVisible(unlocked); }).AddTo(_disposer);
    // True while the boost is unlocked and not running. When a boost starts this turns false,
    // which also stops the hopping begun below.
    CombineUsingAnd(_unlockModel.IsUnlocked(), Negate(_adBoost.IsActive()))
        .Subscribe([this](bool prominent) { _view.SetAdBoostProminent(prominent); })
        .AddTo(_disposer);
    _adBoost.RemainingWholeSeconds().Subscribe([this](double seconds) { ShowRemainingTime(seconds); }).AddTo(_disposer);
    _adBoost.BoostRunOut().Subscribe([this] { _view.AnimateAdBoost(); }).AddTo(_disposer);

    _view.Button.OnClickAsObservable().Subscribe([this] { _buttonService.OnButtonClicked(); }).AddTo(_disposer);
}

void AdBoostHudButtonController::ShowRemainingTime(double seconds) {
    // One advert's 1800 seconds out of 7200 fill a quarter.
    _view.SetAdBoostFill(seconds / IAdTimedBoostModel::TotalBoostTimePossible);
    // Seconds arrive rounded up, so 0.4 left still shows as 1 and the prompt appears at zero.
    _view.SetAdBoostText(seconds > 0 ? InLineSprite::AdIcon + ' ' + TimeFormatter::ConvertTimeToString(seconds)
                                     : LocalizationKeys::AdButtonWithPlay());
}

}  // namespace homeroom
