#pragma once

#include <optional>

#include "app/ads/rewarded_video.h"
#include "core/promises/promise.h"
#include "platform/device/ad_mediation.h"
#include "platform/rx/property.h"

namespace homeroom {

namespace device {
struct DeviceInfo;
}
class IDispatcher;
class INetworkConnectionService;
struct MediationConfig;

struct AdResponse {
    RewardedVideoResult Result = RewardedVideoResult::Failed;
    std::optional<device::AdInfo> Context;
};

/// Keeps one rewarded video loaded, and shows it. Features go through `IAdService`.
class IRewardedVideoAdapter {
public:
    virtual ~IRewardedVideoAdapter() = default;

    virtual void Initialize() = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual rx::ReadOnlyProperty<bool> IsReady() const = 0;
    virtual rx::Observable<> VideoOpened() const = 0;
    /// Whether or not the reward was earned.
    virtual rx::Observable<> VideoClosed() const = 0;
    /// `Failed` at once if nothing is loaded. It never settles for a video that is closed before its reward.
    virtual Promise<AdResponse> PlayRewardedVideo(RewardedVideoPlacement placement) = 0;
    /// Fails the waiting play, if there is one, and loads again.
    virtual void LoadNextAdAfterFail() = 0;
};

struct MediationRewardedVideoAdapterDeps {
    const MediationConfig& _config;
    device::IAdMediation& _mediation;
    const device::DeviceInfo& _device;
    INetworkConnectionService& _connectionService;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
};

class MediationRewardedVideoAdapter final : public IRewardedVideoAdapter, private MediationRewardedVideoAdapterDeps {
public:
    using Deps = MediationRewardedVideoAdapterDeps;
    explicit MediationRewardedVideoAdapter(Deps deps) : Deps(deps) { _pendingLoad.AddTo(_disposer); }

    void Initialize() override;
    void SetDoNotSell(bool doNotSell) override { _mediation.SetDoNotSell(doNotSell); }
    rx::ReadOnlyProperty<bool> IsReady() const override { return _isReady; }
    rx::Observable<> VideoOpened() const override { return _videoOpened; }
    rx::Observable<> VideoClosed() const override { return _videoClosed; }
    Promise<AdResponse> PlayRewardedVideo(RewardedVideoPlacement placement) override;
    void LoadNextAdAfterFail() override { FailAndLoad(std::nullopt); }

private:
    void LoadOnceInitialized();
    void FollowMediation();
    void Load();
    void LoadWhen(const rx::Observable<>& signal);
    bool CalculateIsReady() const;
    void FailAndLoad(const std::optional<device::AdInfo>& ad);
    void Settle(const AdResponse& response);

    /// The wait for a connection or for the next retry.
    rx::SerialDisposable _pendingLoad;
    rx::Property<bool> _isReady;
    // Whatever a subscriber throws, the next video has to be loaded.
    rx::Subject<> _videoOpened = rx::Subject<>::Isolating();
    rx::Subject<> _videoClosed = rx::Subject<>::Isolating();
    std::string _adUnitOfLoadingAd;
    std::optional<Resolver<AdResponse>> _waitingPlay;
};

}  // namespace homeroom
