/*
 * Runs cloud saving, sign-in and event delivery against a local backend that the fixture owns. A
 * device is a data folder with a savegame of a known id and a services.json that points to this
 * backend. Tests tap through the cloud save page and compare the device's savegame id and stored
 * version with what the backend holds. The backend lives as long as the test, so its data outlasts
 * restarts and the change to a second device. Settle() waits until no outside work is under way,
 * which makes the state on both sides comparable.
 */
#include "app/savegame/savegame.h"
#include "app/savegame/savegame_scheduler.h"
#include "backend/cloud_save/cloud_save_saver.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/savegame_meta_data.h"
#include "backend/event_hub/data_platform_sdk.h"
#include "backend/identity/velomar_installation_service.h"
#include "backend/platform_sign_in/device_platform_auth_service.h"
#include "local_backend/local_backend.h"
#include "platform/host/outside_work.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

using local_backend::Fault;
using local_backend::Service;
using testing::HasSubstr;
using testing::Not;

constexpr const char* ApiKey = "a-test-key";
constexpr const char* FirstId = "first-savegame";
constexpr const char* SecondId = "second-savegame";

class CloudSave : public PlayTest {
protected:
    void StartDevice(const std::string& savegameId = FirstId) {
        json::Value savegame = json::Parse(PreparedSavegame().TutorialsDone().ToJson());
        savegame.Set("Id", savegameId);
        // Has to be written before the start. Without these settings the game runs with cloud
        // saving off.
        WriteFile("services.json", _backend.Settings().ToString());
        StartLevel(savegame.ToString());
        Settle();
    }

    /// Uploads from one device, and starts on another that becomes the same player.
    void StartSecondDevice() {
        StartDevice();
        Get<ISavegameScheduler>().SaveAll();
        Settle();
        // Copied before Quit(), since the service that knows it belongs to the running game.
        const std::string playerId = PlayerId();
        Quit();

        // In HTTP, 409 stands for a conflict. It is announced before the second device starts,
        // because it is logged while that device becomes the first one's player.
        ExpectError("Code: 409");
        // A new folder makes a device without local data, while the backend still knows the first
        // one's upload.
        Options().DataFolder = _secondFolder.Path();
        StartDevice(SecondId);
        Until([&] { return PlayerId() == playerId; });
    }

    void Settle() {
        Until([this] { return !Get<host::OutsideWork>().IsUnderWay(); });
    }

    /// Runs the clock on without waiting for the servers.
    void Rush(double seconds) {
        // Ten frames of 0.1 seconds make a second, so Rush(41) runs 410 frames.
        for (int frame = 0; frame < seconds * 10; ++frame) {
            Engine().RunFrame(TimeSpan::FromSeconds(0.1));
        }
    }

    void OpenCloudSave() {
        // After an error panel the settings may still be open, and then their button must not be
        // tapped again.
        if (!CanTap("cloudSaveButton")) TapWhenReady("settingsButton");
        TapWhenReady("cloudSaveButton");
    }

    void Choose(std::string_view button) {
        TapWhenReady(button);
        // The confirm button must not take a tap right away, so that a double tap cannot decide
        // between two savegames. It becomes ready a little later.
        EXPECT_FALSE(CanTap("confirmButton"));
        TapWhenReady("confirmButton");
    }

    void ExpectPage(std::string_view text, std::string_view button) {
        // The text is checked once the button is there and before the tap leaves the page.
        Until(button);
        EXPECT_TRUE(Sees(text)) << testing::PrintToString(Texts());
        Tap(button);
    }

    std::string SavegameId() { return Get<ISavegame>().Id(); }
    std::string PlayerId() { return Get<IVelomarInstallationService>().BrenloxId().Value(); }
    local_backend::CloudSavegame InCloud() { return _backend.Store().Savegame(PlayerId()); }
    int StoredVersion() { return Get<ICloudSaveVersionStorage>().Get(); }

    playtest::TemporaryFolder _backendFolder;
    playtest::TemporaryFolder _secondFolder;
    // Declared after its folder, because members are built in this order and destroyed in reverse:
    // the backend needs the path when it is built and is gone before the folder is.
    local_backend::LocalBackend _backend{_backendFolder.Path(), ApiKey};
};

TEST_F(CloudSave, IsOffWithoutServers) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    TapWhenReady("settingsButton");
    Until("languagesButton");
    EXPECT_FALSE(FindTarget("cloudSaveButton"));
    Get<ISavegameScheduler>().SaveAll();
    // Saving must not even begin a request when there are no servers.
    EXPECT_FALSE(Get<host::OutsideWork>().IsUnderWay());
    EXPECT_EQ(ReadFile("events.jsonl"), "");
}

TEST_F(CloudSave, ASecondDeviceSeesTheConflictAndKeepsItsOwnSavegame) {
    StartSecondDevice();
    Get<ISavegameScheduler>().SaveAll();
    Until([&] { return Get<ICloudSaveSaver>().ConflictState().Value() == CloudSaveConflictState::Conflict; });
    // The conflict holds the second device's upload back, so the cloud still has the first one's
    // savegame.
    EXPECT_THAT(InCloud().Body, HasSubstr(FirstId));

    OpenCloudSave();
    // Cancelling and going back decides nothing, and the choice is still offered afterwards.
    TapWhenReady("cancelButton");
    TapWhenReady("backButton");
    Choose("uploadButton");
    Until([&] { return Sees("All in sync!"); });
    EXPECT_THAT(InCloud().Body, HasSubstr(SecondId));
    // The first device's upload was version 1, and the chosen upload replaces it as version 2.
    EXPECT_EQ(StoredVersion(), 2);
}

TEST_F(CloudSave, TakingTheCloudsSavegameDoesNotOverwriteALaterUpload) {
    StartSecondDevice();
    OpenCloudSave();
    TapWhenReady("downloadButton");
    // Another upload arrives between the choice and its confirmation and makes the cloud's version
    // 2.
    _backend.Store().Upload(PlayerId(), InCloud().Body, InCloud().Metadata, 1);
    TapWhenReady("confirmButton");
    UntilLevel();
    Settle();
    EXPECT_EQ(SavegameId(), FirstId);
    // The device records the version that it was shown, not the newest one. If it stored 2, its
    // next upload would pass as up to date and overwrite a savegame that it has not seen.
    EXPECT_EQ(StoredVersion(), 1);
    EXPECT_EQ(InCloud().Version, 2);

    RestartLevel();
    EXPECT_EQ(SavegameId(), FirstId);
    OpenCloudSave();
    Choose("downloadButton");
    UntilLevel();
    Settle();
    OpenCloudSave();
    ExpectPage("All in sync!", "confirmButton");
    // The device took version 2, and its own upload on top of that became 3.
    EXPECT_EQ(StoredVersion(), 3);
}

TEST_F(CloudSave, ADamagedOrTooNewCloudSavegameChangesNothing) {
    StartDevice();
    for (const char* expected : {"JsonParsing", "SavegameVersionTooHigh", "CloudSave Sync Error"}) {
        ExpectError(expected);
    }
    for (const char* body : {R"({"Version": 17, "Data": "damaged"})", R"({"Version": 99, "Data": {}})"}) {
        // The metadata looks ordinary, so the page offers the download and the trouble shows only
        // in the body: once as data of the wrong kind, once as a version that is too high.
        _backend.Store().Upload(PlayerId(), body, R"({"Id": "other", "Version": 17})", std::nullopt);
        OpenCloudSave();
        Choose("downloadButton");
        ExpectPage("Error code: 2002", "confirmButton");
        Until("cloudSaveButton");
    }
    // Here the metadata itself names the high version, so the page says so and no download is
    // tried.
    _backend.Store().Upload(PlayerId(), "{}", R"({"Id": "other", "Version": 99})", std::nullopt);
    OpenCloudSave();
    ExpectPage("newer version", "backButton");

    RestartLevel();
    EXPECT_EQ(SavegameId(), FirstId);
    // No download succeeded, so no cloud version was recorded.
    EXPECT_EQ(StoredVersion(), 0);
}

// One savegame in the cloud and what is claimed about it. The defaults describe it truthfully, and
// a case changes just what it is about.
struct CloudCopy {
    std::string Name;
    /// What the server says of its savegame, which holds an id of "other" and 79 seconds of play.
    std::string Id = "other";
    int Version = CurrentSavegameVersion;
    double PlayTimeSeconds = 79;
    /// Whether the check that fills the page finds the player's own savegame of 1000 hours instead, truly described,
    /// and only the checks after it find that one.
    bool IsShownAnother = false;
    /// The body's reputation.
    double Reputation = 0;
    // A case that expects the download to succeed has to say so.
    bool IsRefused = true;
};

class CloudCopies : public CloudSave, public testing::WithParamInterface<CloudCopy> {};

TEST_P(CloudCopies, OnlyTheOneThatThePageShowsIsDownloaded) {
    const CloudCopy& copy = GetParam();
    StartDevice();
    PreparedSavegame cloud;
    cloud.TutorialsDone().Rich().WithReputation(copy.Reputation).Data().MetaDataSavegame.PlayTimeTicks =
        TimeSpan::FromSeconds(79).Ticks();
    json::Value body = json::Parse(cloud.ToJson());
    body.Set("Id", "other");
    // Built apart from the body, so that id, version or play time can differ from what the body
    // holds.
    const SavegameMetaDataDto shown{
        .Id = copy.Id, .Version = copy.Version, .PlayTimeTicks = TimeSpan::FromSeconds(copy.PlayTimeSeconds).Ticks()};
    _backend.Store().Upload(PlayerId(), body.ToString(), shown.ToJsonText(), std::nullopt);
    if (copy.IsShownAnother) {
        PreparedSavegame own;
        own.TutorialsDone().Data().MetaDataSavegame.PlayTimeTicks = TimeSpan::FromHours(1000).Ticks();
        json::Value ownBody = json::Parse(own.ToJson());
        ownBody.Set("Id", FirstId);
        const SavegameMetaDataDto ownMetaData{
            .Id = FirstId, .Version = CurrentSavegameVersion, .PlayTimeTicks = TimeSpan::FromHours(1000).Ticks()};
        // This prepared answer comes before the stored savegame, so the page and the later
        // download see different ones.
        _backend.AnswerDownloadsWith(
            {{.Version = 1, .Metadata = ownMetaData.ToJsonText(), .Body = ownBody.ToString()}});
    }

    OpenCloudSave();
    if (copy.IsShownAnother) {
        Until("downloadButton");
        // 1000 hours are 41 days of 24 hours, which is 984, and 16 more.
        EXPECT_TRUE(Sees("41d 16h")) << testing::PrintToString(Texts());
    }
    if (!copy.IsRefused) {
        if (copy.Reputation < 0) ExpectError("The savegame's reputation of first-school was -1, and is now 0");
        Choose("downloadButton");
        UntilLevel();
        Settle();
        EXPECT_EQ(SavegameId(), "other");
        // A reputation of -1 is loaded as 0, and one that is not negative stays as it is.
        EXPECT_EQ(Reputation(), std::max(0.0, copy.Reputation));
        return;
    }
    ExpectError("The download is not the savegame that was shown");
    ExpectError("CloudSave Sync Error");
    Choose("downloadButton");
    ExpectPage("Error code: 2002", "confirmButton");
    Until("cloudSaveButton");
    EXPECT_EQ(SavegameId(), FirstId);
    RestartLevel();
    EXPECT_EQ(SavegameId(), FirstId);
    EXPECT_EQ(StoredVersion(), 0);
}

INSTANTIATE_TEST_SUITE_P(CloudSave, CloudCopies,
                         testing::Values(CloudCopy{.Name = "AsShown", .IsRefused = false},
                                         CloudCopy{
                                             .Name = "WithANegativeReputation", .Reputation = -1, .IsRefused = false},
                                         CloudCopy{.Name = "WithLessPlayTime", .PlayTimeSeconds = 41 * 24 * 3600},
                                         CloudCopy{.Name = "WithAnotherId", .Id = "another"},
                                         CloudCopy{.Name = "OfAnotherVersion", .Version = CurrentSavegameVersion - 1},
                                         CloudCopy{.Name = "AnotherAfterThePage", .IsShownAnother = true}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(CloudSave, AFaultyServerEndsInTheErrorPanel) {
    for (const char* expected : {"[ServerCall]", "[Velomar]", "[CloudSave]"}) {
        ExpectError(expected);
    }
    StartDevice();
    // Whether the server fails, drops the connection or sends nonsense, the player sees the same
    // error code. The loop waits for the settings to return before it opens the page again.
    for (const Fault fault : {Fault::Fail, Fault::Drop, Fault::Garbage}) {
        _backend.SetFault(Service::CloudSave, fault);
        OpenCloudSave();
        ExpectPage("Error code: 2003", "confirmButton");
        Until("cloudSaveButton");
    }

    // The identity client never gives up on silence.
    _backend.SetFault(Service::Identity, Fault::Hang);
    OpenCloudSave();
    // Settle() would wait for the very request that hangs, so the frames are run without regard to
    // it.
    Rush(41);
    ExpectPage("Something went wrong", "confirmButton");

    Until("cloudSaveButton");
    OpenCloudSave();
    SetOnline(false);
    ExpectPage("No connection", "backButton");
    EXPECT_EQ(SavegameId(), FirstId);
    // Checked last, when the failed calls above have left their traces in the log.
    EXPECT_THAT(ReadFile("logs/homeroom.log"), Not(HasSubstr(ApiKey)));
}

TEST_F(CloudSave, ASignedOutPlayerConnectsAndAClosedPanelOpensAgain) {
    StartDevice();
    Get<IDevicePlatformAuthService>().Logout();
    OpenCloudSave();
    // Closing the panel must leave it usable, so it is opened a second time before connecting.
    ExpectPage("Connect your", "closeButton");
    Until("cloudSaveButton");
    OpenCloudSave();
    TapWhenReady("connectButton");
    ExpectPage("All in sync!", "confirmButton");
}

TEST_F(CloudSave, EventsArriveWithoutAGapAcrossAnOutageAndACrash) {
    const auto publish = [this] { Get<IDataPlatformSdk>().Publish("Test", json::Object{}); };
    StartDevice();
    _backend.SetFault(Service::EventHub, Fault::Fail);
    // The first event meets a failing server and the second no connection at all. Neither may be
    // lost, nor its number used again.
    publish();
    Settle();
    SetOnline(false);
    RunFrames();
    publish();
    // Ends the game without an orderly quit, so whatever is not on disk by now is gone.
    Kill();

    _backend.SetFault(Service::EventHub, Fault::None);
    RestartLevel();
    publish();
    Settle();

    std::vector<int> numbers;
    std::multiset<std::string> names;
    for (const json::Value& event : _backend.Store().Events()) {
        numbers.push_back(event["SequenceNumber"].AsInt());
        names.insert(event["EventName"].AsString());
        EXPECT_EQ(event["CountryCode"], "DE");
    }
    // The numbers from 0 upwards must each occur once, in whatever order they arrived: a lost
    // event would leave a gap, and one sent twice would repeat a number.
    EXPECT_TRUE(std::ranges::is_permutation(numbers, std::views::iota(0, static_cast<int>(numbers.size()))));
    EXPECT_EQ(names.count("Test"), 3);
    EXPECT_THAT(names, testing::IsSupersetOf({"SessionStart", "VelomarHealth"}));
    // Delivered events are removed from the file, or the next start would send them again.
    EXPECT_EQ(ReadFile("events.jsonl"), "");
}

}  // namespace
}  // namespace homeroom
