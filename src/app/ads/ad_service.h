#pragma once

#include "app/ads/rewarded_video.h"
#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/scope.h"
#include "platform/json/fields.h"
#include "platform/rx/property.h"

namespace homeroom {

struct AdResponse;
class IActivityIndicator;
class IAdEventLogger;
class IAudioService;
class IMVPLogger;
class INetworkConnectionService;
class INoAdsService;
class IPauseService;
class IRewardedVideoAdapter;
class ITextBannerService;

struct RewardedVideoConfig {
    int LoadVideoTimeoutInSeconds = 10;
    JSON_FIELDS(LoadVideoTimeoutInSeconds);
};

/// The one way to a rewarded video. A video may outlast whoever asked for it, so each request names an `owner`:
/// once that has ended, the callback is dropped.
class IAdService {
public:
    virtual ~IAdService() = default;

    /// Answers `Failed` at once if no video is loaded, and `Finished` at once in no-ads mode.
    virtual void PlayRewardedVideo(RewardedVideoPlacement placement, RewardedVideoCallback callback,
                                   IDisposer& owner) = 0;
    /// Unless a video is ready, the callback is not called, and a banner says why if waiting will not help.
    virtual void PlayRewardedVideoIfReady(RewardedVideoPlacement placement, RewardedVideoCallback callback,
                                          IDisposer& owner) = 0;
    void PlayRewardedVideoAndGrantOnFail(RewardedVideoPlacement placement, std::function<void()> action,
                                         IDisposer& owner) {
        PlayRewardedVideo(placement, ToGrantOnFailAction(std::move(action)), owner);
    }
    /// A callback that runs `action` whether the video finished or failed.
    static RewardedVideoCallback ToGrantOnFailAction(std::function<void()> action) {
        return [action = std::move(action)](RewardedVideoResult) { action(); };
    }

    virtual rx::ReadOnlyProperty<bool> IsAdReady() const = 0;
    virtual rx::ReadOnlyProperty<RewardedVideoState> VideoState() const = 0;
    /// Each video that was watched to its reward.
    virtual rx::Observable<RewardedVideoPlacement> AdWatchedCallback() const = 0;
    /// Those, and each reward that no-ads mode granted.
    virtual rx::Observable<RewardedVideoPlacement> AdProcessedCallback() const = 0;
    virtual bool ShowingVideo() const = 0;
    virtual rx::ReadOnlyProperty<bool> NoAdsModeEnabled() const = 0;
};

enum class CheatAdServiceState { CheatsDisabled = -1, Ready = 0, Refreshing = 1, Failed = 2, NoInternet = 3 };
ENUM_NAMES(CheatAdServiceState, CheatsDisabled, Ready, Refreshing, Failed, NoInternet);

class ICheatRewardedAdService {
public:
    virtual ~ICheatRewardedAdService() = default;

    /// Takes the place of the real video state.
    virtual rx::Property<CheatAdServiceState> CheatForcedState() const = 0;
};

struct AdServiceDeps {
    IRewardedVideoAdapter& _adapter;
    INoAdsService& _noAdsService;
    IPauseService& _pauseService;
    INetworkConnectionService& _connectionService;
    IAudioService& _audioService;
    IActivityIndicator& _activityIndicator;
    ITextBannerService& _textBannerService;
    IMVPLogger& _logger;
    const RewardedVideoConfig& _config;
    IAdEventLogger& _adEventLogger;
    IDisposer& _disposer;
};

/// Blocks input from a request on, and pauses and mutes the game while its video is on screen.
class AdService final : public IAdService,
                        public ICheatRewardedAdService,
                        public IInitializable,
                        private AdServiceDeps {
public:
    using Deps = AdServiceDeps;
    explicit AdService(Deps deps);

    void Initialize() override;

    void PlayRewardedVideo(RewardedVideoPlacement placement, RewardedVideoCallback callback, IDisposer& owner) override;
    void PlayRewardedVideoIfReady(RewardedVideoPlacement placement, RewardedVideoCallback callback,
                                  IDisposer& owner) override;
    rx::ReadOnlyProperty<bool> IsAdReady() const override { return _isAdReady; }
    rx::ReadOnlyProperty<RewardedVideoState> VideoState() const override { return _videoState; }
    rx::Observable<RewardedVideoPlacement> AdWatchedCallback() const override { return _adWatched; }
    rx::Observable<RewardedVideoPlacement> AdProcessedCallback() const override { return _adProcessed; }
    bool ShowingVideo() const override { return _showingVideo; }
    rx::ReadOnlyProperty<bool> NoAdsModeEnabled() const override;
    rx::Property<CheatAdServiceState> CheatForcedState() const override { return _cheatForcedState; }

private:
    void HandleAdapterState(bool adapterReady, bool connected, bool noAds);
    void SetVideoState(RewardedVideoState state);
    void OnAdFinished(RewardedVideoPlacement placement, const AdResponse& response);
    void OnAdDisplayed();
    void OnAdClosed();

    CustomLifecycle _loadTimeout{_disposer};
    rx::Property<RewardedVideoState> _videoState{RewardedVideoState::Ready};
    rx::Property<CheatAdServiceState> _cheatForcedState{CheatAdServiceState::CheatsDisabled};
    rx::Property<bool> _isAdReady;
    rx::Subject<RewardedVideoPlacement> _adWatched;
    rx::Subject<RewardedVideoPlacement> _adProcessed;
    bool _showingVideo = false;
};

}  // namespace homeroom
