#include "app/ads/ad_service.h"
#include "app/ads/video_button.h"
#include "app/ads/video_button_controller.h"
#include "app/analytics/analytics_service.h"
#include "app/analytics/engine_analytics.h"
#include "app/notifications/local_push_notification_persistence.h"
#include "app/notifications/local_push_notification_service.h"
#include "app/preferences/player_prefs.h"
#include "app/review/in_app_review_service.h"
#include "core/logging/logger.h"
#include "platform/device/notifications.h"
#include "platform/widgets/stage.h"
#include "platform/widgets/view.h"
#include "support/play_test.h"

namespace homeroom {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class Devices : public PlayTest {
protected:
    // The services are set to fail between Start and the tap on accept. The game waits for consent
    // before it runs, so it meets them already failing when it sets them up.
    void StartFailing(std::initializer_list<device::Service> services) {
        Start();
        for (const auto service : services) {
            SetFailing(service, true);
        }
        TapWhenReady("acceptButton");
        UntilLevel();
    }

    // Filters by title, so notifications that the game schedules for itself do not disturb the
    // comparison.
    std::vector<std::string> PendingTests() {
        std::vector<std::string> texts;
        for (const auto& pending : Get<device::NotificationStandIn>().Scheduled()) {
            if (pending.Content.Title == "Test") texts.push_back(pending.Content.Text);
        }
        return texts;
    }

    // The delay counts from the game's local time. Zero means now and a negative delay lies in the
    // past.
    void ScheduleTest(std::string text, TimeSpan delay) {
        Get<ILocalPushNotificationService>().Schedule(
            {PushNotificationType::Test, "Test", std::move(text), Get<Loop>().LocalNow() + delay});
    }

    // Adds one entry when the request settles, either "shown" or the error's message. A request
    // that never settles adds nothing, which is how a test notices it.
    void RequestReview() {
        Get<INativeInAppReviewService>().RequestReview().Then(
            [this] { _reviews.push_back("shown"); },
            [this](const Error& error) { _reviews.push_back(MessageOf(error)); });
    }

    std::vector<std::string> _reviews;
};

class VideoButtonView final : public widgets::View {
public:
    static constexpr std::string_view File = "kit/VideoButton.qml";
    using View::View;

    VideoButton Button{*this, ""};
};

TEST_F(Devices, AVideoButtonPlaysTheAdvertOrSaysWhyNot) {
    StartLevel();
    auto& stage = Get<widgets::Stage>();
    const auto view = stage.Create<VideoButtonView>(stage.Layer(widgets::SortingLayers::Overlay));
    view->SetName("testVideoButton");
    int rewards = 0;
    Engine().InnermostScope().Create<VideoButtonController>(
        RewardedVideoPlacement::AdBoost, view->Button, [&](RewardedVideoResult) { ++rewards; }, _subscriptions);

    TapWhenReady("testVideoButton");
    Until("advertSkipButton");
    // Nobody taps the skip button, so the advert runs to its end before the reward arrives.
    Until([&] { return rewards == 1; });
    // One advert leaves two notes with this event name, although it is rewarded once.
    EXPECT_THAT(Journal(), Contains(HasSubstr("af_ad_watched")).Times(2));

    SetOnline(false);
    Wait(1);
    EXPECT_FALSE(CanTap("testVideoButton"));
    // The button no longer counts as tappable, yet a tap must still bring up the explanation.
    Tap("testVideoButton");
    Until([this] { return Sees("internet connection"); });
    // The reward callback refers to the local counter, so the subscriptions end before that
    // counter goes out of scope.
    _subscriptions.Dispose();
}

TEST_F(Devices, TelemetryStartsWithTheGame) {
    StartLevel();
    EXPECT_EQ(Get<IPlayerPrefs>().Organic(), "Organic");
    EXPECT_THAT(Get<IPlayerPrefs>().AdvertisingId(), Not(IsEmpty()));

    // The conversion gives an optional, and dereferencing it relies on this area having an event.
    // The same event is expected below in both the attribution and the crash notes.
    Get<IAnalyticsService>().Publish(*ToAnalyticsEventType(AreaGlossary::Classroom2));
    Get<IEngineAnalytics>().LogAreaProgress(AreaGlossary::School002WC1, TimeSpan::FromSeconds(1.5).Ticks());
    ExpectError("Out of chalk");
    Get<IMVPLogger>().Error("Out of chalk");
    // Each pattern may match any note, so neither the order nor extra notes matter. The 1.5
    // seconds passed as ticks must come out as 1.5 again.
    for (const auto* line :
         {"social: tracking true", "social: activated", "crash: key BrenloxId=", "crash: log .*Out of chalk",
          "attribution: .*unlocked_first_school_science.*af_success=true.*for_testing=",
          "crash: .*unlocked_first_school_science", "AreaUpgradeComplete.*School1-school-002-wc-1=1.5"}) {
        EXPECT_THAT(Journal(), Contains(testing::ContainsRegex(line)));
    }
}

TEST_F(Devices, TheGameGoesOnWithoutTelemetry) {
    ExpectError("crash reporting dependencies: Unavailable");
    StartFailing({device::Service::CrashReporting, device::Service::Attribution, device::Service::Social});
    Get<IAnalyticsService>().Publish(AnalyticsEventType::Tutorial1Complete);
    // Without attribution the value stays unset, where a working service yields "Organic".
    EXPECT_FALSE(Get<IPlayerPrefs>().Organic());
    EXPECT_THAT(Journal(), Not(Contains(testing::AnyOf(HasSubstr("crash:"), HasSubstr("social:")))));
}

TEST_F(Devices, TheScreenStaysOnWhileTheGameIsInSight) {
    // Reads the whole journal on each call, so later expectations list the earlier notes too.
    const auto screen = [this] {
        std::vector<std::string> notes;
        std::ranges::copy_if(Journal(), std::back_inserter(notes),
                             [](const auto& note) { return note.starts_with("screen:"); });
        return notes;
    };
    Start();
    Wait(1);
    EXPECT_THAT(screen(), IsEmpty()) << "Nothing of the game runs before consent.";
    TapWhenReady("acceptButton");
    UntilLevel();
    EXPECT_THAT(screen(), ElementsAre("screen: kept on"));
    // As the window is minimised and shown again.
    Away(60);
    EXPECT_THAT(screen(), ElementsAre("screen: kept on", "screen: may sleep", "screen: kept on"));
}

TEST_F(Devices, TheAdvertisingIdSurvivesAnOptOut) {
    StartLevel();
    Get<IPlayerPrefs>().SetAdvertisingId("earlier");
    Restart();
    // Set right after the restart and before the level is reached, so the new session fails to
    // obtain an id and has to keep the stored one.
    SetFailing(device::Service::Tracking, true);
    UntilLevel();
    EXPECT_EQ(Get<IPlayerPrefs>().AdvertisingId(), "earlier");
}

TEST_F(Devices, EachNotificationTypeHasOnePendingWhichIsRemembered) {
    // An offset other than zero exposes a mix-up of local time and UTC, which would shift the fire
    // time by an hour.
    Options().Start.UtcOffset = TimeSpan::FromHours(1);
    StartLevel();
    ScheduleTest("now", {});
    EXPECT_THAT(PendingTests(), ElementsAre("now"));
    // Replaces "now", as both have the same type.
    ScheduleTest("later", TimeSpan::FromHours(1));
    const DateTime fireTime = Get<Loop>().LocalNow().AddHours(1);
    // One tick in the past is already too late. The request is ignored and leaves "later" pending.
    ScheduleTest("past", TimeSpan::FromTicks(-1));
    EXPECT_THAT(PendingTests(), ElementsAre("later"));

    RestartLevel();
    // Fetched after the restart, so the fire time must have come through the stored cache.
    const auto& persistence = Get<ILocalPushNotificationPersistence>();
    EXPECT_EQ(persistence.GetCachedNotificationFireTime(PushNotificationType::Test), fireTime);
    Get<ILocalPushNotificationService>().Cancel(PushNotificationType::Test);
    EXPECT_THAT(Get<IPlayerPrefs>().PushNotificationCache(), Not(HasSubstr("Test")));
}

TEST_F(Devices, AMalformedNotificationCacheCountsAsEmpty) {
    StartLevel();
    // In turn: broken JSON, an object in place of a list, and an entry whose time cannot be read.
    for (const auto* cache : {"[{", R"({"a": 1})", R"([{"NotificationType": "Test", "FireTime": "soon"}])"}) {
        Get<IPlayerPrefs>().SetPushNotificationCache(cache);
        // A new persistence is built for each text, so the result cannot come from something read
        // earlier.
        EXPECT_FALSE(LocalPushNotificationPersistence({Get<IPlayerPrefs>()})
                         .GetCachedNotificationId(PushNotificationType::Test));
    }
}

TEST_F(Devices, OnlyTheLatestReviewRequestSettles) {
    Options().Platform = device::RuntimePlatform::Android;
    StartLevel();
    RequestReview();
    RunFrames();
    // Overtakes the first request while it is still under way, so two requests leave a single
    // "shown".
    RequestReview();
    Wait(0.1);
    EXPECT_THAT(_reviews, ElementsAre("shown"));

    RequestReview();
    RunFrames();
    // The request has already got past its first stage, so the failure strikes at the launch. The
    // next request meets the failing service from the start and reports the requesting error
    // instead.
    SetFailing(device::Service::Review, true);
    Wait(0.1);
    RequestReview();
    Wait(0.1);
    EXPECT_THAT(_reviews, ElementsAre("shown", "ErrorLaunchingFlow", "ErrorRequestingFlow"));
}

}  // namespace
}  // namespace homeroom
