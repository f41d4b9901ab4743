/*
 * Runs the advert service against simulated mediation, reachability and social services and checks
 * what a rewarded video does to the player's game and rewards. A test sets the reachability and
 * failures it needs, calls Start to build the services and load a first video, then calls Play and
 * ends the shown advert through EndAdvert. Device answers are delivered on frames of the loop, so
 * a request has to be followed by a short wait before its outcome shows. Results gather in
 * _results and analytics in _bus, while ExpectReleased checks that nothing of the game is still
 * held.
 */
#include "app/ads/ad_service.h"

#include "app/ads/ad_event_source.h"
#include "app/ads/ads_installer.h"
#include "app/ads/no_ads_service.h"
#include "app/application/pause_service.h"
#include "app/network/network_connection_service.h"
#include "game/shop/ads/mediation_sdk.h"
#include "game/shop/ads/rewarded_video_adapter.h"
#include "platform/device/ad_mediation.h"
#include "platform/device/stand_in_control.h"
#include "platform/device/stand_in_dialogs.h"
#include "platform/device/telemetry.h"
#include "support/recording_analytics_bus.h"
#include "support/scope_test.h"
#include "ui/audio/audio_service.h"
#include "ui/banner/activity_indicator.h"
#include "ui/banner/text_banner_service.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Result = RewardedVideoResult;
using State = RewardedVideoState;

/// What an advert does to the player's screen and speakers.
struct Outputs : device::IStandInDialogs, IActivityIndicator, IAudioService {
    void AskToBuy(std::string_view, std::function<void(bool)>) override {}
    // The advert stays open until the test calls EndAdvert with whether it was watched to the end.
    // Calling it before an advert has been shown throws, as the std::function is still empty.
    void ShowAdvert(std::function<void(bool)> done) override { EndAdvert = std::move(done); }
    void Show() override { IsBlocked = true; }
    void Hide() override { IsBlocked = false; }
    void SetMuteAll(bool mute) override { IsMuted = mute; }
    bool MusicEnabled() const override { return true; }
    void SetMusicEnabled(bool) override {}
    bool SoundEnabled() const override { return true; }
    void SetSoundEnabled(bool) override {}

    std::function<void(bool watchedToTheEnd)> EndAdvert;
    bool IsBlocked = false;
    bool IsMuted = false;
};

// Reports that it is ready and then rejects every request, so a request passes the readiness check
// and fails in its promise instead.
struct BrokenAdapter : IRewardedVideoAdapter {
    void Initialize() override {}
    void SetDoNotSell(bool) override {}
    rx::ReadOnlyProperty<bool> IsReady() const override { return rx::ReadOnlyProperty<bool>(true); }
    rx::Observable<> VideoOpened() const override { return {}; }
    rx::Observable<> VideoClosed() const override { return {}; }
    Promise<AdResponse> PlayRewardedVideo(RewardedVideoPlacement) override {
        return Promise<AdResponse>::Reject(MakeError("Broken"));
    }
    void LoadNextAdAfterFail() override {}
};

class Adverts : public ScopeTest {
protected:
    // Binds everything but does not start the container: tests still change the reachability, the
    // failures or the adapter before Start.
    Adverts() {
        _container.BindInstance(_device);
        _container.BindInstance(_reachability);
        _container.BindInstance(_mediation).As<device::IAdMediation>();
        _container.BindInstance(_social).As<device::ISocial>();
        _container.BindInstance(_outputs).As<IActivityIndicator, IAudioService>();
        _container.BindInstance(_bus).As<IAnalyticsBus>();
        _container.Bind<PauseService>().As<IPauseService>();
        _container.Bind<TextBannerService>().As<ITextBannerService>();
        _container.Bind<NetworkConnectionService>().As<INetworkConnectionService>();
        _container.Bind<AdEventSource>().As<IAdEventLogger>();
        InstallAds(_container);
        // Answers reach the services in the input phase of a frame, not inside the call that asked
        // for them, which is why Start and Play both wait 0.1 s.
        _loop.On(Phase::Input).Subscribe([this] { _control.DeliverAnswers(); }).AddTo(_disposer);
    }

    void Start() {
        _container.Start();
        Wait(0.1);
    }
    IAdService& Ads() { return Resolve<IAdService>(); }
    State VideoState() { return Ads().VideoState().Value(); }
    // The callback is tied to _owner and adds to _results. When this returns, the advert is either
    // on show or has been turned down.
    void Play() {
        Ads().PlayRewardedVideoIfReady(
            RewardedVideoPlacement::GemsAd, [this](Result result) { _results.push_back(result); }, _owner);
        Wait(0.1);
    }
    // Lists all that a playing advert holds: the blocking indicator, the mute, the showing flag
    // and the time scale, which has to be back at 1.
    void ExpectReleased() {
        EXPECT_FALSE(_outputs.IsBlocked || _outputs.IsMuted || Ads().ShowingVideo());
        EXPECT_EQ(_loop.TimeScale(), 1);
    }

    device::DeviceInfo _device;
    device::StandInControl _control;
    device::Reachability _reachability;
    Outputs _outputs;
    // Built from the three members above it, so it has to stay below them: members are initialised
    // in the order of their declaration.
    device::AdMediationStandIn _mediation{_control, _reachability, _outputs};
    device::SocialStandIn _social{_control};
    RecordingAnalyticsBus _bus;
    CustomLifecycle _owner{_disposer};
    std::vector<Result> _results;
};

TEST_F(Adverts, AWatchedVideoHoldsTheGameAndIsGrantedOnce) {
    Start();
    const auto& watched = Record(Ads().AdWatchedCallback());
    const auto& processed = Record(Ads().AdProcessedCallback());
    Play();
    EXPECT_TRUE(_outputs.IsBlocked && _outputs.IsMuted && Ads().ShowingVideo());
    EXPECT_EQ(_loop.TimeScale(), 0);
    EXPECT_FALSE(Ads().IsAdReady().Value());

    // The release, the result and both callbacks are checked with no wait in between, so they have
    // to happen inside this call.
    _outputs.EndAdvert(true);
    ExpectReleased();
    EXPECT_THAT(_results, ElementsAre(Result::Finished));
    EXPECT_THAT(watched, ElementsAre(RewardedVideoPlacement::GemsAd));
    EXPECT_EQ(processed, watched);
    // ElementsAre allows one event in all, and HasSubstr leaves open whatever follows the ad unit
    // in it.
    EXPECT_THAT(
        _bus.Events,
        ElementsAre(HasSubstr(
            R"(AdWatched {"Success":true,"ReasonForAd":"GemsAd","MediationInformation":{"AdUnitIdentifier":"rewarded-android")")));
    Wait(0.1);
    EXPECT_EQ(VideoState(), State::Ready);
}

// The two cases differ for the caller: a video closed early gives no result at all, while one that
// cannot be displayed gives Failed. Neither sends an AdWatched event.
TEST_F(Adverts, AVideoThatIsClosedEarlyOrNotDisplayedGrantsNothing) {
    Start();
    Play();
    _outputs.EndAdvert(false);
    ExpectReleased();
    EXPECT_THAT(_results, IsEmpty());

    Wait(0.1);
    // Set only after the wait has let the next video load, so that the failure hits the display
    // and not the loading.
    _control.SetFailing(device::Service::Adverts, true);
    Play();
    ExpectReleased();
    EXPECT_THAT(_results, ElementsAre(Result::Failed));
    EXPECT_THAT(_bus.Events, IsEmpty());
}

// Ending the owner drops its callback, but the screen, the sound and the time scale must still be
// given back.
TEST_F(Adverts, AnOwnerThatHasEndedIsNotCalledBack) {
    Start();
    Play();
    _owner.Reset();
    _outputs.EndAdvert(true);
    ExpectReleased();
    EXPECT_THAT(_results, IsEmpty());
}

TEST_F(Adverts, TheStateFollowsTheConnectionAndLoadingIsRetried) {
    _reachability.SetState(device::ReachabilityState::NotReachable);
    _control.SetFailing(device::Service::Adverts, true);
    Start();
    const auto& states = Record<State>(Ads().VideoState());
    const auto& banners = Record(Resolve<ITextBannerService>().OnNextBannerText());
    Play();

    _reachability.SetState(device::ReachabilityState::ReachableViaCarrierDataNetwork);
    // The last request comes 9 + 0.1 + 1 = 10.1 s after the connection returns. Of the two
    // requests since then, one shows the "No video" banner, and neither calls back with a result.
    Wait(9);
    Play();
    Wait(1);
    Play();
    EXPECT_THAT(banners, ElementsAre(HasSubstr("internet"), HasSubstr("No video")));
    EXPECT_THAT(_results, IsEmpty());

    bool isGranted = false;
    Ads().PlayRewardedVideoAndGrantOnFail(RewardedVideoPlacement::AdBoost, [&] { isGranted = true; }, _owner);
    // Checked without a wait: with no video to be had, the grant comes inside the call.
    EXPECT_TRUE(isGranted);
    ExpectReleased();

    _control.SetFailing(device::Service::Adverts, false);
    // No further request is made here. The service loads again by itself within the retry interval
    // once loading can succeed.
    Wait(Resolve<MediationConfig>().RetryInterval);
    EXPECT_THAT(states, ElementsAre(State::NoInternet, State::Refreshing, State::Failed, State::Ready));
}

// Skipping adverts counts as processed but not as watched, so the reward is given without an
// analytics event.
TEST_F(Adverts, NoAdsModeGrantsAtOnceEvenOffline) {
    _reachability.SetState(device::ReachabilityState::NotReachable);
    Start();
    const auto& watched = Record(Ads().AdWatchedCallback());
    const auto& processed = Record(Ads().AdProcessedCallback());
    Resolve<INoAdsService>().SetCanSkipAds(true);
    Play();

    ExpectReleased();
    EXPECT_THAT(_results, ElementsAre(Result::Finished));
    EXPECT_EQ(processed.size(), 1U);
    EXPECT_TRUE(watched.empty() && _bus.Events.empty());
}

TEST_F(Adverts, ACheatOverridesTheStateUntilItIsDisabled) {
    Start();
    const auto forced = Resolve<ICheatRewardedAdService>().CheatForcedState();
    forced.SetValue(CheatAdServiceState::Failed);
    EXPECT_EQ(VideoState(), State::Failed);
    // Disabling the cheat uncovers the real state, which has been Ready since Start, without
    // loading again.
    forced.SetValue(CheatAdServiceState::CheatsDisabled);
    EXPECT_EQ(VideoState(), State::Ready);
}

TEST_F(Adverts, ARejectedRequestReleasesTheGame) {
    // The adapter is exchanged before Start resolves the services, and the installed binding is
    // removed first so that the broken one takes its place.
    _container.Unbind<IRewardedVideoAdapter>();
    _container.Bind<BrokenAdapter>().As<IRewardedVideoAdapter>();
    Start();
    Play();
    ExpectReleased();
    // The caller hears nothing of a rejected request, neither Failed nor Finished. The error goes
    // to the log.
    EXPECT_THAT(_results, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Unhandled error after playing rewarded video")));
}

TEST_F(Adverts, ACallbackThatThrowsReleasesTheGame) {
    _control.SetFailing(device::Service::Adverts, true);
    Start();
    // The failing adverts make the service call the grant function itself. What that function
    // throws must end in the log and not leave this call, or the release would be skipped.
    Ads().PlayRewardedVideoAndGrantOnFail(RewardedVideoPlacement::AdBoost, [] { throw Exception("Broken"); }, _owner);
    ExpectReleased();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Broken")));
}

}  // namespace
}  // namespace homeroom
