/*
 * Follows analytics events from Publish to the hub. An event needs a token and, where geolocation
 * is configured, a country before it is posted; until it is accepted it is kept in events.jsonl,
 * from which a later run sends it again. The tests answer the token, country and hub requests by
 * hand, and damage, block or hold the cache file between them. The last test checks the retry
 * intervals by themselves.
 */
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "app/preferences/player_prefs.h"
#include "backend/backend_test.h"
#include "backend/event_hub/data_platform_config.h"
#include "backend/event_hub/data_platform_sdk.h"
#include "backend/event_hub/event_hub_client.h"
#include "platform/base/error_log.h"
#include "platform/files/file_store.h"
#include "support/unreadable_file.h"

namespace homeroom {
namespace {

using testing::HasSubstr;

constexpr const char* HubAlone = R"({"eventHub": {"tokenUrl": "https://token"}})";
constexpr const char* HubAndGeolocation =
    R"({"eventHub": {"tokenUrl": "https://token"}, "geolocation": {"url": "https://geo", "key": "geo&secret"}})";

class EventHub : public BackendTest {
protected:
    void AnswerToken(double minutesValid = 600, const char* url = "https://hub", const char* authorization = "t") {
        // The expiry is counted from the simulated clock, so Wait uses up a token's minutes.
        const DateTime expiry = Engine().Loop().UtcNow().AddMinutes(minutesValid);
        const json::Value token =
            json::Object{{"Url", url}, {"Authorization", authorization}, {"ValidUntilUtc", expiry.ToString()}};
        _web.Answer("https://token", 200, token.ToString());
    }

    void Publish() {
        // Set first, because the envelope carries this id as both BackendPlayerId and SavegameId.
        Resolve<IPlayerPrefs>().SetSavegameId("savegame-1");
        Resolve<IDataPlatformSdk>().Publish("Test", json::Object{{"A", 1}});
    }

    // Returns the event as it was sent, so a test can answer a post and inspect it in one step. It
    // throws if no post is open.
    json::Value AnswerEvent(int status) { return json::Parse(_web.Answer("https://hub", status).Body); }
};

TEST_F(EventHub, AnEventWaitsForTheCountryAndGoesOutInItsEnvelope) {
    StartProject(HubAndGeolocation);
    AnswerToken();
    Publish();
    // The token is there, but the event is held back until the country is known.
    EXPECT_EQ(_web.OpenCount("hub"), 0);
    _web.Answer("https://geo/check?access_key=geo%26secret", 200, R"({"country_code": "SE"})");

    const http::Request post = _web.Answer("https://hub/messages?timeout=60&api-version=2014-01", 201);
    EXPECT_EQ(post.Headers,
              (http::Headers{{"Authorization", "t"}, {"Content-Type", "application/json;type=entry;charset=utf-8"}}));
    // The count notices a field that was added or lost, which the fragments below would not.
    EXPECT_EQ(json::Parse(post.Body).AsObject().size(), 42);
    for (const char* fields :
         {R"("EventVersion":3,"EventName":"Test")", R"("CurrentCountryCode":"SE","CountryCode":"SE")",
          R"("BackendPlayerId":"savegame-1","BrenloxId":null,"SavegameId":"savegame-1")", R"("SequenceNumber":0)",
          R"("Payload":{"A":1})", R"("DeviceResolution":"540x960")"}) {
        EXPECT_THAT(post.Body, HasSubstr(fields));
    }
    // Files are written and removed in the background, so the queue must be emptied before the
    // folder is looked at.
    Engine().FlushFiles();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "events.jsonl"));

    // The country is still good after 47 hours, and is asked for again an hour later.
    StartProject(HubAndGeolocation, 47 * 3600);
    EXPECT_EQ(_web.OpenCount("geo"), 0);
    StartProject(HubAndGeolocation, 3600);
    _web.Answer("geo", 200, "{}");
    AnswerToken();
    Publish();
    // The new answer names no country, so the current one becomes XX while CountryCode keeps the
    // SE of the earlier run.
    EXPECT_THAT(AnswerEvent(201).ToString(), HasSubstr(R"("CurrentCountryCode":"XX","CountryCode":"SE")"));
}

TEST_F(EventHub, OnlySilenceIsRetriedAndAFailedEventOutlivesADamagedCache) {
    StartProject(HubAlone);
    AnswerToken();
    Publish();
    // Status 0 stands for no answer at all. The event is sent three times in all, and then no more
    // in this round.
    for (int attempt = 0; attempt < 3; ++attempt) {
        AnswerEvent(0);
        Wait(10);
    }
    EXPECT_EQ(_web.OpenCount(), 0);
    Publish();
    // The second Publish brings the failed event along, and it goes first. Its three silent
    // attempts count as one retry.
    EXPECT_EQ(AnswerEvent(500)["AmountOfSentRetries"], 1);
    // This answers the new event. Neither 500 nor 401 is followed by another attempt within ten
    // seconds.
    AnswerEvent(401);
    Wait(10);
    EXPECT_EQ(_web.OpenCount(), 0);

    ExpectError("possible data corruption");
    const std::string cache = ReadFile("events.jsonl");
    // A line cut short is followed by the whole cache twice. The broken line is skipped with an
    // error, and each event is still sent only once.
    WriteFile("events.jsonl", "{\"EventId\n" + cache + cache);
    StartProject(HubAlone);
    AnswerToken();
    // The older event comes first, now with two failed rounds behind it; the one with sequence
    // number 1 follows.
    EXPECT_EQ(AnswerEvent(201)["AmountOfSentRetries"], 2);
    EXPECT_EQ(AnswerEvent(201)["SequenceNumber"], 1);
    EXPECT_EQ(_web.OpenCount(), 0);
}

TEST_F(EventHub, AnEventThatCannotBeCachedIsSentAllTheSame) {
    StartProject(HubAlone);
    AnswerToken();
    // A folder in the cache's place takes no file.
    std::filesystem::create_directory(DataFolder() / "events.jsonl");
    ExpectError("events.jsonl");
    Publish();
    Wait(1);
    // The folder is still there and empty, so nothing was written in its place or inside it.
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder() / "events.jsonl"));
    EXPECT_EQ(AnswerEvent(201)["EventName"], "Test");
}

// A cache that could not be read is never written over: it is read again before each write, and its events join
// this run's once it can be read.
TEST_F(EventHub, ACacheThatCouldNotBeReadIsNeverWrittenOver) {
    StartProject(HubAlone);
    AnswerToken();
    Publish();
    // Without an answer the event stays in the cache, which gives the next run something to lose.
    AnswerEvent(0);
    Wait(1);
    const std::string cache = ReadFile("events.jsonl");
    ASSERT_FALSE(cache.empty());
    const std::filesystem::path path = DataFolder() / "events.jsonl";
    UnreadableFile unreadable(path);
    ExpectError("events.jsonl");
    int told = 0;
    // Adds one for each logged line that names the cache file.
    const error_log::Listener listener([&](std::string_view line) { told += line.find("events.jsonl") != line.npos; });
    StartProject(HubAlone);
    AnswerToken();
    // It is read again before each event is written, and says once why it cannot be.
    for (int event = 0; event < 5; ++event)
        Publish();
    Wait(1);
    EXPECT_TRUE(unreadable.IsThere());
    // Five events led to five failed reads but a single message.
    EXPECT_EQ(told, 1);
    unreadable.Replace(cache);
    Publish();
    Wait(1);
    const std::string written = ReadFile("events.jsonl");
    EXPECT_THAT(written, HasSubstr(cache.substr(0, cache.find('\n'))));
    // One event from the first run, five from while the file was unreadable and one after it came
    // back make seven lines.
    EXPECT_EQ(std::ranges::count(written, '\n'), 7);
}

// No frame waits for the cache's file: emptied while the folder holds every call, as a network home whose server has
// gone away does, the cache's removal is queued, and made once the folder answers.
TEST_F(EventHub, ACacheEmptiedWhileTheFolderIsHeldIsRemovedOnceItAnswers) {
    // Shared and atomic, because the hook reads it during folder calls while the test changes it,
    // and the hook holds its own reference.
    const auto isHeld = std::make_shared<std::atomic<bool>>(false);
    Options().BeforeEachFolderCall = [isHeld] {
        while (*isHeld)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    };
    // Let go whatever fails, before the end's writes.
    const struct LetGo {
        std::shared_ptr<std::atomic<bool>> IsHeld;
        ~LetGo() { *IsHeld = false; }
    } letGo{isHeld};
    StartProject(HubAlone);
    AnswerToken();
    Publish();
    Engine().FlushFiles();
    ASSERT_TRUE(std::filesystem::exists(DataFolder() / "events.jsonl"));

    *isHeld = true;
    AnswerEvent(201);
    // These frames return although the folder is held, which shows that they do not wait for it.
    // The file is still there, and its removal is listed as unfinished.
    RunFrames(3);
    EXPECT_TRUE(std::filesystem::exists(DataFolder() / "events.jsonl"));
    EXPECT_THAT(Get<files::FileStore>().FindUnfinished().Names, testing::Contains("events.jsonl"));
    *isHeld = false;
    Engine().FlushFiles();
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "events.jsonl"));
}

TEST_F(EventHub, AnUnsafeOrExpiringTokenIsNotUsedAndAnotherIsFetched) {
    StartProject(HubAlone);
    Publish();
    // Refused are an address that is not https, an authorization with a line break that would add
    // a header, and a token with only five minutes left.
    for (const auto& [minutes, url, authorization] :
         {std::tuple{600, "file:///hub", "t"}, {600, "https://hub", "t\r\nX-Evil: 1"}, {5, "https://hub", "t"}}) {
        AnswerToken(minutes, url, authorization);
        EXPECT_EQ(_web.OpenCount(), 0);
        // Long enough for the next token request to be open when the loop comes round.
        Wait(30);
    }
    AnswerToken(61);
    AnswerEvent(201);
    // After 35 seconds the token has 60 minutes 25 seconds left and no other is fetched. A minute
    // later it has 59 minutes 25 seconds left, and a request for its successor is open.
    Wait(35);
    EXPECT_EQ(_web.OpenCount(), 0);
    Wait(60);
    EXPECT_GT(_web.OpenCount("token"), 0);
}

TEST_F(EventHub, AnUnreadableCountryIsLoggedWithoutTheKey) {
    ExpectError("Error encountered when deserializing ipstack result");
    StartProject(HubAndGeolocation);
    // The body repeats the key in its escaped form. The log must keep the body for diagnosis, but
    // not the key in either form.
    _web.Answer("geo", 200, "<html>/check?access_key=geo%26secret");
    EXPECT_THAT(ReadFile("logs/homeroom.log"), testing::AllOf(HasSubstr("<html>"), testing::Not(HasSubstr("secret"))));
}

TEST(EventHubBackOff, GrowsButStaysBelowTheMaximum) {
    const auto seconds = TimeSpan::FromSeconds;
    const DataPlatformConfig config{seconds(5), 3, seconds(1), seconds(28)};
    EXPECT_NEAR(GetNextRetryInterval(config, 1, seconds(60))->TotalSeconds(), 4, 0.002);
    EXPECT_NEAR(GetNextRetryInterval(config, 2, seconds(60))->TotalSeconds(), 10, 0.002);
    EXPECT_FALSE(GetNextRetryInterval(config, 3, seconds(60)));
    // Attempt 1 gets about 4 seconds under a limit of 60, but nothing under 4.5, although 4 is
    // less. Attempt 3 gets nothing even under 60.
    EXPECT_FALSE(GetNextRetryInterval(config, 1, seconds(4.5)));
}

}  // namespace
}  // namespace homeroom
