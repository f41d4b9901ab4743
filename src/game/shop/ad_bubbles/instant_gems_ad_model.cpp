/*
 * Offers gems for a video until the ads record says that it has been watched. The bubble also
 * waits for the introduction tutorial. A finished video adds the gems, sets the watched flag and
 * opens the reward overlay, and setting the flag withdraws the bubble, since its availability
 * follows the flag.
 */
#include "game/shop/ad_bubbles/instant_gems_ad_model.h"

#include "app/ads/ad_service.h"
#include "app/analytics/economy_transaction_payload_factory.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/shop/ads/ads_config.h"
#include "game/shop/ads/ads_persistence.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {

void InstantGemsAdModel::Initialize() {
    const auto isUnlocked = _tutorials[TutorialType::Introduction4Tutorial].IsCompleted();
    _adAvailableAndUnlocked.Follow(CombineUsingAnd(Negate(_persistence.GemsAdWatched()), isUnlocked)).AddTo(_disposer);
}

void InstantGemsAdModel::PlayAd() {
    // A click can still arrive while the bubble slides out, so the flag is checked again here.
    if (_persistence.GemsAdWatched().Value()) return;

    const auto onResult = [this](RewardedVideoResult result) {
        // With any other result the flag stays unset, so the offer remains.
        if (result == RewardedVideoResult::Finished) Pay();
    };
    _adService.PlayRewardedVideoIfReady(RewardedVideoPlacement::GemsAd, onResult, _disposer);
}

void InstantGemsAdModel::Pay() {
    // The balance, the analytics payload and the overlay share this one value, so they agree.
    const double amount = _config.GemsAmount;
    _superCashPersistence.AddSuperCash(amount, _payloadFactory.GemsEarnedByWatchingInstantGemsAd(amount));
    _persistence.SetGemAdWatched();
    _rewardOverlayTrigger.ShowOverlay({.RewardType = RewardOverlayType::GemsAd,
                                       .HeaderText = ScriptLocalization::YouReceived(),
                                       .DescriptionText = LocalizationKeys::SuperCash(amount)});
}

}  // namespace homeroom
