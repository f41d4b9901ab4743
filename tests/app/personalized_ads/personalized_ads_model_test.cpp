/*
 * Checks when the model asks for tracking consent: first through the game's own panel, at most
 * once a day, then through the phone's prompt. Closing the boost panel is what sets the model
 * going. The phone's answers are promises that a test resolves or rejects itself, so it can look
 * at the state in between. The counters live in _savegame, which is bound as an instance and read
 * directly by the tests.
 */
#include "app/personalized_ads/personalized_ads_model.h"

#include "app/personalized_ads/personalized_ads_savegame.h"
#include "app/time/time_installer.h"
#include "app/time/time_service.h"
#include "app/tracking/advertiser_identifier_service.h"
#include "support/recording_analytics_bus.h"
#include "support/scope_test.h"

namespace homeroom {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Status = AppTrackingAuthorizationStatus;

constexpr double SecondsPerDay = 86'400;

// Prompts counts the requests. Neither promise ends before the test settles Answer or Identifier.
struct Phone : IRequestTrackingService, IAdvertiserIdentifierService {
    Promise<Status> RequestTracking() override {
        ++Prompts;
        return Answer.GetPromise();
    }
    Status CurrentStatus() const override { return Current; }
    rx::ReadOnlyProperty<std::string> AdvertisingId() const override { return {}; }
    Promise<std::string> GetAdvertisementIdentifierAsync() override { return Identifier.GetPromise(); }

    Status Current = Status::NotDetermined;
    int Prompts = 0;
    Resolver<Status> Answer;
    Resolver<std::string> Identifier;
};

// Supports closing and its stream, which is what the tests use. The view and the lifecycle throw,
// so a model that reached for them would fail the test.
struct BoostPanel : IPanelControllerService<AdBoostPanelView> {
    AdBoostPanelView& View() override { throw InvalidOperationException(); }
    ViewStream ViewInitialized() const override { return {}; }
    void Open() override {}
    ViewStream OnOpened() const override { return {}; }
    void Close() override { Closed.OnNext(); }
    rx::Observable<> OnClosed() const override { return Closed; }
    IDisposer& VisibilityLifecycle() override { throw InvalidOperationException(); }

    rx::Subject<> Closed;
};

class TrackingConsent : public ScopeTest {
protected:
    void SetUp() override {
        InstallSyncedCountdownTimers<ScaledVirtualTimeProvider>(_container);
        InstallTimeServices(_container);
        _container.BindInstance(_phone).As<IRequestTrackingService, IAdvertiserIdentifierService>();
        _container.BindInstance(_boostPanel).As<IPanelControllerService<AdBoostPanelView>>();
        _container.BindInstance(_bus).As<IAnalyticsBus>();
        _container.BindInstance(_savegame);
        _container.Bind<PersonalizedAdsModel>();
        _container.Start();
    }

    void CloseBoostPanel() {
        _boostPanel.Close();
        Wait(0.1);
    }

    Phone _phone;
    BoostPanel _boostPanel;
    RecordingAnalyticsBus _bus;
    PersonalizedAdsSavegame _savegame;
};

// The boost panel closes twice in each round but the consent panel opens once. The second closing
// comes 0.1 + 86,399 s after the first, just short of 86,400. The waits and the last second then
// bring the total to 86,400.2, so the next round opens a new one.
TEST_F(TrackingConsent, ThePanelComesOnceADayAndFourTimesBeforeThePrompt) {
    const auto& panels = Record(Resolve<PersonalizedAdsModel>().TriggerPanelOpen());
    for (int day = 1; day <= 4; ++day) {
        CloseBoostPanel();
        GoAway(SecondsPerDay - 1);
        CloseBoostPanel();
        EXPECT_EQ(std::ssize(panels), day);
        GoAway(1);
    }
    EXPECT_EQ(_phone.Prompts, 0);

    // The fifth closing leads to the phone's prompt instead of a fifth panel.
    CloseBoostPanel();
    _phone.Answer.Resolve(Status::Denied);
    // Two more days would be enough for another panel, but once the prompt has been answered
    // neither a panel nor a prompt follows.
    GoAway(2 * SecondsPerDay);
    CloseBoostPanel();
    EXPECT_EQ(panels.size(), 4U);
    EXPECT_EQ(_phone.Prompts, 1);
    EXPECT_THAT(
        _bus.Events,
        ElementsAre(
            R"(PrivacyStateChanged {"Regulation":"IDFA Tracking","State":"Denied","Context":{"PanelShownAmount":4}})"));
}

// Someone who has agreed, who is restricted, or whose system has no such prompt is left alone, and
// the count of shown panels stays 0.
TEST_F(TrackingConsent, NobodyIsAskedWhoCannotOrNeedNotAnswer) {
    for (const Status status : {Status::Authorized, Status::Restricted, Status::NotIos14}) {
        _phone.Current = status;
        CloseBoostPanel();
    }
    EXPECT_EQ(_savegame.PanelShownAmount, 0);
}

TEST_F(TrackingConsent, AuthorisationIsReportedOnceTheIdentifierRequestEndsEvenInFailure) {
    Resolve<PersonalizedAdsModel>().ShowNativePanel();
    _phone.Answer.Resolve(Status::Authorized);
    // The answer alone is not reported: the event waits for the identifier request, and a
    // rejection ends that as well as a value does.
    EXPECT_THAT(_bus.Events, IsEmpty());
    _phone.Identifier.Reject(MakeError("No identifier"));
    EXPECT_THAT(_bus.Events, ElementsAre(HasSubstr("Authorized")));
}

TEST_F(TrackingConsent, AFailedPromptIsLoggedAndNotRepeated) {
    Resolve<PersonalizedAdsModel>().ShowNativePanel();
    _phone.Answer.Reject(MakeError("No prompt"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error when trying to request tracking authorization")));
    // The prompt counts as seen although it failed, which keeps it from coming again. No privacy
    // state is reported, as there is no answer to report.
    EXPECT_TRUE(_savegame.HasSeenNativePanel);
    EXPECT_THAT(_bus.Events, IsEmpty());
}

}  // namespace
}  // namespace homeroom
