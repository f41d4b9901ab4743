#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include <fmt/core.h>

#include "platform/base/guid.h"
#include "platform/files/data_folder.h"
#include "platform/files/instance_lock.h"
#include "platform/files/preferences.h"
#include "support/eventually.h"
#include "support/other_machine.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DeviceIdKey = "Device.UniqueIdentifier";
constexpr std::string_view SavegameIdKey = "SavegameId";
constexpr std::string_view Consent = R"({"GdprConsentProvided": 1})";

/// A savegame of a school with its tutorials done, under its own id.
std::string SavegameOf(Guid id) {
    json::Value root = json::Parse(PreparedSavegame().TutorialsDone().ToJson());
    root.Set("Id", id.ToString());
    return root.ToString();
}

// Every setting is saved as it is set, those of a start too: a run that ends without its end while it starts, as a
// crash or a power cut ends it, leaves the device's id and the school's for the next run, which reads the same.
TEST_F(PlayTest, ARunEndedEarlyInItsStartLeavesTheDeviceIdAndTheSavegameIdToTheNext) {
    WriteFile("preferences.json", Consent);
    WriteFile("savegame.json", SavegameOf(Guid{3, 3}));
    Start();
    Until([this] { return Get<files::Preferences>().HasKey(SavegameIdKey); });
    ASSERT_TRUE(Get<host::SceneLoader>().IsBusy()) << "the start goes on";
    const std::string deviceId = Get<files::Preferences>().GetString(DeviceIdKey);
    ASSERT_FALSE(deviceId.empty());
    EXPECT_EQ(Get<files::Preferences>().GetString(SavegameIdKey), Guid(3, 3).ToString());
    Kill();
    Start();
    EXPECT_EQ(Get<files::Preferences>().GetString(DeviceIdKey), deviceId);
    EXPECT_EQ(Get<files::Preferences>().GetString(SavegameIdKey), Guid(3, 3).ToString());
    UntilLevel();
    EXPECT_FALSE(Sees("Accept and play"));
}

// A savegame that a sync tool renames into the folder as the game starts, just after the start has listed the folder,
// is the one played: the start looks for the savegame whatever its listing showed.
TEST_F(PlayTest, ASavegameThatArrivesAfterTheStartsListingIsPlayed) {
    WriteFile("preferences.json", Consent);
    const fs::path synced = DataFolder().string() + "-synced.json";
    std::ofstream(synced) << SavegameOf(Guid{4, 4});
    struct Arrival {
        std::atomic<int> Calls = 0;
        std::atomic<std::thread::id> Owner;
    };
    const auto arrival = std::make_shared<Arrival>();
    Options().BeforeEachFolderCall = [arrival, synced, folder = DataFolder()] {
        // The owner's first call takes the lock and lists the folder.
        std::thread::id none;
        arrival->Owner.compare_exchange_strong(none, std::this_thread::get_id());
        if (arrival->Owner.load() == std::this_thread::get_id() && ++arrival->Calls == 2)
            fs::rename(synced, folder / "savegame.json");
    };
    Start();
    UntilLevel();
    EXPECT_FALSE(fs::exists(synced));
    EXPECT_EQ(Get<files::Preferences>().GetString(SavegameIdKey), Guid(4, 4).ToString());
    EXPECT_FALSE(Sees("Accept and play"));
    Quit();
    Options().BeforeEachFolderCall = {};
}

// A start that another machine's game refuses waits for it, and goes on once that game lets the folder go, as its
// lock file tells: the id that the device got meanwhile is kept and saved, and nothing set while the start waited is
// a write that failed, so that no error is logged and no file is left unsaved.
TEST_F(PlayTest, AStartThatAnotherMachinesGameRefusesGoesOnOnceItLetsGoAndKeepsWhatItSetMeanwhile) {
    using namespace std::chrono_literals;
    fs::create_directories(DataFolder());
    files::InstanceLock other(DataFolder().string(), OtherMachine("lab-2"));
    ASSERT_FALSE(other.Take());
    ExpectError(fmt::format("already running with the data folder {}, on lab-2", DataFolder().string()));
    ExpectError("is another running game's, on lab-2, and this one waits");
    Start();
    Until("quitButton");
    const std::string deviceId = Get<files::Preferences>().GetString(DeviceIdKey);
    ASSERT_FALSE(deviceId.empty());
    EXPECT_FALSE(Get<files::DataFolder>().IsHeldNow());
    // The folder's next look at the lock, in the run's own time.
    other.Releaser()();
    ASSERT_TRUE(Eventually(
        [this] {
            RunFrames();
            return Get<files::DataFolder>().IsHeldNow();
        },
        files::InstanceLock::WatchEvery * 4));
    // As on any first start: the consent is asked.
    TapWhenReady("acceptButton");
    UntilLevel();
    EXPECT_FALSE(Sees("already running"));
    EXPECT_EQ(Get<files::Preferences>().GetString(DeviceIdKey), deviceId);
    Get<files::FileStore>().Flush();
    EXPECT_THAT(Get<files::FileStore>().FindFailed(), testing::IsEmpty());
    EXPECT_THAT(ReadFile("preferences.json"), testing::HasSubstr(deviceId));
    Quit();
    Start();
    EXPECT_EQ(Get<files::Preferences>().GetString(DeviceIdKey), deviceId);
    UntilLevel();
    EXPECT_FALSE(Sees("Accept and play"));
}

}  // namespace
}  // namespace homeroom
