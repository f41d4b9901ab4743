/*
 * Plays rewarded videos through an adapter and keeps the state that says whether one can be
 * played. The adapter, the connection, no-ads mode and the cheat feed HandleAdapterState, which
 * passes its verdict through SetVideoState. A request blocks input at once, the adapter's opened
 * event mutes and pauses, and OnAdClosed undoes all of it. Initialize has to run before the state
 * follows anything.
 */
#include "app/ads/ad_service.h"

#include "app/ads/ad_event_source.h"
#include "app/ads/no_ads_service.h"
#include "app/application/pause_service.h"
#include "app/network/network_connection_service.h"
#include "core/logging/logger.h"
#include "game/shop/ads/rewarded_video_adapter.h"
#include "ui/audio/audio_service.h"
#include "ui/banner/activity_indicator.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

AdService::AdService(Deps deps) : Deps(deps) {
    // No-ads mode counts as ready whatever the video state, since the reward is then granted
    // without a video.
    const auto isReady = [](RewardedVideoState state, bool noAds) {
        return noAds || state == RewardedVideoState::Ready;
    };
    _isAdReady.Follow(rx::CombineLatest(_videoState, NoAdsModeEnabled()).Select(isReady)).AddTo(_disposer);
}

void AdService::Initialize() {
    // The cheat's value is ignored in the handler, as SetVideoState reads it itself. It is listed
    // here so that changing it works the state out again.
    rx::CombineLatest(_adapter.IsReady(), _connectionService.IsConnected(), NoAdsModeEnabled(), _cheatForcedState)
        .Subscribe([this](bool adapterReady, bool connected, bool noAds, CheatAdServiceState) {
            HandleAdapterState(adapterReady, connected, noAds);
        })
        .AddTo(_disposer);
    _adapter.VideoOpened().Subscribe([this] { OnAdDisplayed(); }).AddTo(_disposer);
    _adapter.VideoClosed().Subscribe([this] { OnAdClosed(); }).AddTo(_disposer);
    // Comes last, so that the subscriptions are in place for whatever the adapter reports while
    // starting.
    _adapter.Initialize();
}

void AdService::PlayRewardedVideo(RewardedVideoPlacement placement, RewardedVideoCallback callback, IDisposer& owner) {
    const Resolver<RewardedVideoResult> result;
    // Only the caller's callback is tied to the owner. The handlers on the adapter's promise are
    // not, so input is unblocked even when the owner has ended.
    result.GetPromise().TiedTo(owner).Then([this, callback = std::move(callback)](RewardedVideoResult value) {
        // A callback that throws must not leave the game blocked.
        try {
            callback(value);
        } catch (...) {
            _logger.Error("Unhandled error in the callback of a rewarded video", std::current_exception());
        }
    });

    // Nothing is shown or paused here, and _adWatched stays silent because no video was seen.
    if (NoAdsModeEnabled().Value()) {
        result.Resolve(RewardedVideoResult::Finished);
        _adProcessed.OnNext(placement);
        return;
    }

    _showingVideo = true;
    _activityIndicator.Show();
    _adapter.PlayRewardedVideo(placement).Then(
        [this, placement, result](const AdResponse& response) {
            result.Resolve(response.Result);
            OnAdFinished(placement, response);
        },
        [this](const Error& error) {
            _logger.Error("Unhandled error after playing rewarded video", error);
            OnAdClosed();
        });
}

void AdService::PlayRewardedVideoIfReady(RewardedVideoPlacement placement, RewardedVideoCallback callback,
                                         IDisposer& owner) {
    switch (_videoState.Value()) {
        case RewardedVideoState::Ready: return PlayRewardedVideo(placement, std::move(callback), owner);
        // Silent, because a video may still arrive before the timeout.
        case RewardedVideoState::Refreshing: return;
        case RewardedVideoState::Failed: return _textBannerService.ShowBanner(ScriptLocalization::NoAdsAvailable());
        case RewardedVideoState::NoInternet:
            return _textBannerService.ShowBanner(ScriptLocalization::CheckYourInternetConnection());
    }
    throw ArgumentOutOfRangeException("rewardedVideoState");
}

rx::ReadOnlyProperty<bool> AdService::NoAdsModeEnabled() const {
    return _noAdsService.CanSkipAds();
}

void AdService::HandleAdapterState(bool adapterReady, bool connected, bool noAds) {
    // Drops the timer of the previous state, which could otherwise turn a video that has since
    // become ready into a failed one.
    _loadTimeout.Reset();
    // Tested before the connection, so no-ads mode is ready offline too.
    if (noAds || (connected && adapterReady)) return SetVideoState(RewardedVideoState::Ready);
    if (!connected) return SetVideoState(RewardedVideoState::NoInternet);

    // With the default of 10, a video that is not there after 10 seconds counts as failed, until
    // one of the inputs changes again.
    rx::Timer(TimeSpan::FromSeconds(_config.LoadVideoTimeoutInSeconds))
        .Subscribe([this] { SetVideoState(RewardedVideoState::Failed); })
        .AddTo(_loadTimeout);
    SetVideoState(RewardedVideoState::Refreshing);
}

void AdService::SetVideoState(RewardedVideoState state) {
    const CheatAdServiceState forced = _cheatForcedState.Value();
    // The cast goes by number, so a forced 2 becomes the video state with the value 2. Both enums
    // have to keep their numbers in step.
    _videoState.SetValue(forced == CheatAdServiceState::CheatsDisabled ? state
                                                                       : static_cast<RewardedVideoState>(forced));
}

void AdService::OnAdFinished(RewardedVideoPlacement placement, const AdResponse& response) {
    // Unblocks the game first, whatever the result, so that subscribers to the events below find
    // it running.
    OnAdClosed();
    if (response.Result != RewardedVideoResult::Finished) return;

    _adWatched.OnNext(placement);
    _adProcessed.OnNext(placement);
    _adEventLogger.LogAdWatched(placement, response);
}

void AdService::OnAdDisplayed() {
    _audioService.SetMuteAll(true);
    _pauseService.Pause();
}

// Reached from the adapter's closed event, from a response and from an error, so it can run twice
// for one video, or without OnAdDisplayed before it.
void AdService::OnAdClosed() {
    _showingVideo = false;
    _activityIndicator.Hide();
    _audioService.SetMuteAll(false);
    _pauseService.Unpause();
}

}  // namespace homeroom
