/*
 * Keeps a rewarded video loaded and turns the mediation's events into a ready flag, opened and
 * closed signals and the result of a play. A load leads to the ready flag, a play uses the video
 * up, and its closing or failure starts the next load. One resolver at most waits for an outcome,
 * and one delayed load at most is pending.
 */
#include "game/shop/ads/rewarded_video_adapter.h"

#include <utility>

#include "app/network/network_connection_service.h"
#include "core/events/dispatcher.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/shop/ads/mediation_sdk.h"

namespace homeroom {

void MediationRewardedVideoAdapter::Initialize() {
    // Without a key nothing is subscribed or loaded, so CalculateIsReady stays false and a play
    // fails at once.
    if (_config.SdkKey.empty()) return;

    LoadOnceInitialized();
    FollowMediation();
}

Promise<AdResponse> MediationRewardedVideoAdapter::PlayRewardedVideo(RewardedVideoPlacement placement) {
    return Promise<AdResponse>::Create([&](const Resolver<AdResponse>& resolver) {
        // Asks the mediation again instead of relying on _isReady, which is refreshed only on
        // certain events.
        if (!CalculateIsReady()) return resolver.Resolve({RewardedVideoResult::Failed});

        // Stored before the show call, so that an outcome reported during that call already finds
        // its resolver.
        _waitingPlay = resolver;
        _isReady.SetValue(false);
        _mediation.ShowRewardedAd(_adUnitOfLoadingAd, ToString(placement));
    });
}

void MediationRewardedVideoAdapter::LoadOnceInitialized() {
    if (_mediation.IsInitialized()) return Load();

    _mediation.Events()
        .SdkInitialized.Take(1)
        .Subscribe([this] {
            _mediation.SetHasUserConsent(true);
            Load();
        })
        .AddTo(_disposer);
}

void MediationRewardedVideoAdapter::FollowMediation() {
    const auto events = _mediation.Events();
    // Both signals recalculate the flag instead of setting it to true, because returning from a
    // pause says nothing about whether a video is loaded.
    MergeAsUnit(events.RewardedAdLoaded, _dispatcher.OnApplicationPauseLeave())
        .Subscribe([this] { _isReady.SetValue(CalculateIsReady()); })
        .AddTo(_disposer);
    events.RewardedAdLoadFailed.Subscribe([this] { LoadWhen(rx::Timer(TimeSpan::FromSeconds(_config.RetryInterval))); })
        .AddTo(_disposer);
    events.RewardedAdFailedToDisplay.Subscribe([this](const device::AdError& error) { FailAndLoad(error.Ad); })
        .AddTo(_disposer);
    events.RewardedAdDisplayed.Subscribe([this] { _videoOpened.OnNext(); }).AddTo(_disposer);
    // Closing doesn't settle the play, since the reward has an event of its own. It does start the
    // next load, earned or not.
    events.RewardedAdHidden
        .Subscribe([this] {
            _videoClosed.OnNext();
            Load();
        })
        .AddTo(_disposer);
    events.RewardedAdReceivedReward
        .Subscribe([this](const device::AdInfo& ad) { Settle({RewardedVideoResult::Finished, ad}); })
        .AddTo(_disposer);
}

void MediationRewardedVideoAdapter::Load() {
    const auto isConnected = _connectionService.IsConnected();
    // Offline, the load is put off until the connection is back; Load then runs afresh and checks
    // again.
    if (!isConnected.Value()) return LoadWhen(IfTrue(isConnected).AsUnit());

    _adUnitOfLoadingAd = _config.RewardedAdUnitId(_device.Platform);
    _mediation.LoadRewardedAd(_adUnitOfLoadingAd);
}

void MediationRewardedVideoAdapter::LoadWhen(const rx::Observable<>& signal) {
    // Setting the serial disposable drops the earlier wait, so repeated failures don't pile up
    // loads. Take(1) makes each wait good for one load.
    _pendingLoad.Set(signal.Take(1).Subscribe([this] { Load(); }));
}

bool MediationRewardedVideoAdapter::CalculateIsReady() const {
    // The unit is empty until the first Load that finds a connection, and the mediation isn't
    // asked before then.
    return !_adUnitOfLoadingAd.empty() && _mediation.IsRewardedAdReady(_adUnitOfLoadingAd);
}

void MediationRewardedVideoAdapter::FailAndLoad(const std::optional<device::AdInfo>& ad) {
    Settle({RewardedVideoResult::Failed, ad});
    Load();
}

void MediationRewardedVideoAdapter::Settle(const AdResponse& response) {
    // The slot is emptied before resolving. A second outcome then finds nothing to settle, and a
    // play begun from inside Resolve keeps its own resolver.
    if (const auto play = std::exchange(_waitingPlay, std::nullopt)) play->Resolve(response);
}

}  // namespace homeroom
