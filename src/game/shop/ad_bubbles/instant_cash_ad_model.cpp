/*
 * Runs a repeating offer of cash for a video. Once the wait is over, an ad is ready and idle cash
 * is being earned, the offer is made, and a finished video pays it. Paying starts the next wait at
 * once, while the bubble stays until the reward overlay is closed. Two separate lifecycles hold
 * the wait and the overlay subscription, so that either can be dropped without the other.
 */
#include "game/shop/ad_bubbles/instant_cash_ad_model.h"

#include <cmath>

#include "app/ads/ad_service.h"
#include "app/time/countdown_timer_factory.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "game/shop/ads/ads_config.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_management_service.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {

class RewardOverlayPanelView;

void InstantCashAdModel::Initialize() {
    ResetTimer();

    const auto isUnlocked = _tutorials[TutorialType::Introduction4Tutorial].IsCompleted();
    _adAvailableAndUnlocked.Follow(CombineUsingAnd(_adAvailable, isUnlocked)).AddTo(_disposer);

    // Rounded down to whole cash: a factor of 60 at 1.99 per second makes 119.4, so the offer is
    // 119.
    const auto toAmount = [this](double perSecond) { return std::floor(_config.FactorPerSecond * perSecond); };
    _instantCashAmount.Follow(_idleCashProvider.IdleCashPerSecond().Select(toAmount)).AddTo(_disposer);
}

void InstantCashAdModel::PlayAd() {
    // The flag stays set until `ShowBubble` makes the next offer.
    if (_hasPaid) return;

    const auto onResult = [this](RewardedVideoResult result) {
        if (result == RewardedVideoResult::Finished) Pay();
    };
    _adService.PlayRewardedVideoIfReady(RewardedVideoPlacement::InstantCash, onResult, _disposer);
}

void InstantCashAdModel::ShowBubble() {
    // The last reward's overlay may still be open, and its closing must not take the new offer away.
    _onRewardLifecycle.Reset();
    _hasPaid = false;
    _adAvailable.SetValue(true);
}

void InstantCashAdModel::ResetTimer() {
    // Ends the previous timer and its subscription first, so that two waits do not run side by
    // side.
    _timerLifecycle.Reset();
    const auto timer = _timerFactory.Create(_timerLifecycle);
    timer->StartFromNow(_config.Interval.TotalSeconds());

    const auto earnsCash = _idleCashProvider.IdleCashPerSecond().Select([](double perSecond) { return perSecond > 0; });
    // All three have to hold at the same time, so an expired timer still waits for an ad and for
    // income. `Take(1)` keeps later changes of these conditions from making the offer again.
    IfTrue(CombineUsingAnd(timer->IsExpired(), _adService.IsAdReady(), earnsCash))
        .Take(1)
        .Subscribe([this] { ShowBubble(); })
        .AddTo(_timerLifecycle);
}

void InstantCashAdModel::Pay() {
    // Read once, so that the overlay names the very sum that was added, even if the income changes
    // in between.
    const double amount = _instantCashAmount.Value();
    _hasPaid = true;
    _cashPersistence.AddCash(amount);
    ResetTimer();

    // The subscription has to be in place before the overlay opens, so that its closing is not
    // missed.
    _onRewardLifecycle.Reset();
    ForPanel<RewardOverlayPanelView>(_panelManagementService.PanelClosed())
        .Take(1)
        .Subscribe([this] { _adAvailable.SetValue(false); })
        .AddTo(_onRewardLifecycle);

    _rewardOverlayTrigger.ShowOverlay({.RewardType = RewardOverlayType::InstantCash,
                                       .HeaderText = ScriptLocalization::CashReceived(),
                                       .DescriptionText = LocalizationKeys::Cash(amount)});
}

}  // namespace homeroom
