/*
 * Counts watched ads towards a ladder of gem rewards and pays out one tier per claim. Persistence
 * holds the counts. A change in the claimed count runs UpdateNextReward, which sets the next
 * amount and the ads needed; comparing these with the ads watched decides whether a claim is
 * possible. Midnight and a return from pause start the ladder over on a new date.
 */
#include "game/shop/consecutive_ads/consecutive_ad_model.h"

#include "app/ads/ad_service.h"
#include "app/analytics/economy_transaction_payload_factory.h"
#include "app/time/time_service.h"
#include "core/events/dispatcher.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/economy/feedback/currency_particle_service.h"
#include "game/shop/ads/ads_persistence.h"

namespace homeroom {
namespace {

// Puts the clock clearly on the new date; on the old one ResetOnNewDay would return early.
constexpr auto DelayAfterMidnight = TimeSpan::FromSeconds(1);

}  // namespace

void ConsecutiveAdModel::Initialize() {
    // Comes first, so that the first tier worked out below is today's.
    ResetOnNewDay();
    _persistence.RewardCountClaimedInTimeFrame().Subscribe([this] { UpdateNextReward(); }).AddTo(_disposer);

    const auto isEnough = [](int watched, std::optional<int> needed) { return needed && watched >= *needed; };
    _claimable.Follow(rx::CombineLatest(AdsWatched(), _adsNeeded).Select(isEnough)).AddTo(_disposer);

    _adService.AdProcessedCallback().Subscribe([this] { CountAd(); }).AddTo(_disposer);
    rx::Merge(_localTimeService.Midnight().Delay(DelayAfterMidnight), _dispatcher.OnApplicationPauseLeave())
        .Subscribe([this] { ResetOnNewDay(); })
        .AddTo(_disposer);
}

rx::ReadOnlyProperty<int> ConsecutiveAdModel::AdsWatched() const {
    return _persistence.UnclaimedRewardedAds();
}

float ConsecutiveAdModel::ProgressToNextReward() const {
    const std::optional<int> needed = _adsNeeded.Value();
    return needed ? float(AdsWatched().Value()) / float(*needed) : 1;
}

void ConsecutiveAdModel::ClaimReward() {
    if (!_claimable.Value()) return;

    // Amount and ads needed must be read before the claimed count goes up, since that moves both
    // on to the next tier.
    const double amount = *_nextRewardAmount.Value();
    _superCashPersistence.AddSuperCash(amount, _payloadFactory.GemsEarnedByConsecutiveAds(amount));
    _persistence.ReduceUnclaimedAdsWatched(*_adsNeeded.Value());
    _persistence.IncrementRewardCountClaimedInTimeFrame();
    _currencyParticleService.TriggerCurrencyParticles(CurrencyType::SuperCash);
}

int ConsecutiveAdModel::ClaimedTiers() const {
    // A stored count beyond the ladder's end reads as all claimed.
    return std::clamp(_persistence.RewardCountClaimedInTimeFrame().Value(), 0, int(_ladder.size()));
}

int ConsecutiveAdModel::PreviousThreshold() const {
    return ClaimedTiers() == 0 ? 0 : _ladder[ClaimedTiers() - 1].RequiredAds;
}

void ConsecutiveAdModel::UpdateNextReward() {
    const bool allClaimed = ClaimedTiers() == std::ssize(_ladder);
    _allRewardsClaimed.SetValue(allClaimed);
    if (allClaimed) {
        _nextRewardAmount.SetValue(std::nullopt);
        _adsNeeded.SetValue(std::nullopt);
        return;
    }

    const auto& tier = _ladder[ClaimedTiers()];
    _nextRewardAmount.SetValue(tier.GemRewardAmount);
    // RequiredAds are running totals, while each claim uses ads up. With tiers at 2, 5 and 9, one
    // claim leaves 5 - 2 = 3 for the next.
    _adsNeeded.SetValue(tier.RequiredAds - PreviousThreshold());
}

void ConsecutiveAdModel::CountAd() {
    // Ads are saved up only as far as the ladder's end: with tiers at 2, 5 and 9 and one claim
    // made, up to 9 - 2 = 7. With everything claimed the limit is 0 and no ad counts.
    if (AdsWatched().Value() < _ladder.back().RequiredAds - PreviousThreshold()) {
        _persistence.IncrementUnclaimedAdsWatched();
    }
}

void ConsecutiveAdModel::ResetOnNewDay() {
    const DateTime today = _localTimeService.Now().Date();
    const DateTime lastReset = _persistence.LastRewardCountReset().Date();
    if (lastReset == today) return;

    // A reset on a later date, with the clock ahead, counts as today's.
    if (lastReset < today) _persistence.ResetRewardCountClaimedInTimeFrame();
    _persistence.SetLastRewardCountReset(today);
}

}  // namespace homeroom
