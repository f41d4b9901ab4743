#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/savegame/savegame_storage_model.h"
#include "app/scenes/scene_index.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/savegame_meta_data.h"
#include "backend/identity/velomar_installation_service.h"
#include "local_backend/local_backend.h"
#include "platform/host/outside_work.h"
#include "platform/host/scene_loader.h"
#include "playtest/temporary_folder.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"

namespace homeroom {
namespace {

namespace fs = std::filesystem;

constexpr double MainCash = 1234;
constexpr double BackupCash = 4321;

/// Edits the root's records.
using Damage = std::function<void(json::Value& data)>;

json::Value& FirstBundle(json::Value& data) {
    return data["MissionFeatureSavegame"]["MissionBundleSavegames"].AsArray().front();
}

const struct Unstartable {
    std::string_view Name;
    Damage Make;
    /// Logged on loading; without it the level cannot start, and the backup is played.
    std::string Repair;
} Cases[] = {
    {"a bundle's index below its first mission",
     [](json::Value& data) { FirstBundle(data).Set("CurrentMissionIndex", -1); },
     "The savegame's mission bundle 1000 was at mission -1, and is now at 0"},
    {"an unknown requirement in a mission's completion",
     [](json::Value& data) {
         FirstBundle(data)["CurrentMissionSavegame"]["MissionCompletionRequirementSavegames"].AsArray().front().Set(
             "Id", 999999);
     },
     "The savegame's mission 1001 named requirement 999999"},
    {"an unknown requirement in a bundle's unlock list",
     [](json::Value& data) {
         FirstBundle(data)["MissionBundleUnlockRequirementSavegames"].AsArray().front().Set("Id", 999999);
     },
     "The savegame's mission bundle 1000 named requirement 999999"},
    // A login mission's last counted day as text: nothing mends it at loading.
    {"a requirement's own record of the wrong kind",
     [](json::Value& data) {
         json::Value& login = data["MissionFeatureSavegame"]["MissionBundleSavegames"].AsArray().at(2);
         json::Value& requirement =
             login["CurrentMissionSavegame"]["MissionCompletionRequirementSavegames"].AsArray().front();
         requirement.Set("Progress", 0.0);
         requirement.Set("CustomObj", "yesterday");
     },
     ""},
};

/// A root as the files hold it.
std::string Envelope(const json::Value& root) {
    return Enveloped(root.ToString(), CurrentSavegameVersion);
}

class UnstartableSavegame : public PlayTest {
protected:
    /// The root of a savegame that a level has played, so that its missions are set up.
    json::Value PlayedRoot(double cash) {
        PreparedSavegame savegame;
        savegame.TutorialsDone().School().CashSavegame.Cash = cash;
        if (fs::exists(DataFolder() / "preferences.json")) {
            WriteFile("savegame.json", savegame.ToJson());
            Start();
            UntilLevel();
        } else {
            StartLevel(savegame.ToJson());
        }
        Get<ISavegameScheduler>().SaveAll();
        Quit();
        json::Value root = SavegameFormat::FromStorable(ReadFile("savegame.json")).Root;
        root["Data"]["SchoolCollectionSavegame"]["Schools"]["first-school"]["CashSavegame"].Set("Cash", cash);
        return root;
    }

    std::string Damaged(json::Value root, const Damage& damage) {
        damage(root["Data"]);
        return Envelope(root);
    }
};

TEST_F(UnstartableSavegame, IsRepairedOrElseKeptAsideForItsBackup) {
    const json::Value main = PlayedRoot(MainCash);
    const std::string backup = Envelope(PlayedRoot(BackupCash));
    for (const auto& [name, damage, repair] : Cases) {
        SCOPED_TRACE(name);
        ClearSavegames();
        const std::string damaged = Damaged(main, damage);
        WriteFile("savegame.json", damaged);
        WriteFile("savegame_bkp.json", backup);
        ExpectError(repair.empty() ? "The savegame's level cannot start, so its backup is played" : repair);
        Start();
        UntilLevel();
        EXPECT_EQ(Cash(), repair.empty() ? BackupCash : MainCash);
        EXPECT_EQ(fs::exists(DataFolder() / "savegame_kept_1.json"), repair.empty());
        if (repair.empty()) {
            EXPECT_EQ(ReadFile("savegame_kept_1.json"), damaged);
        }

        // The next start goes on from there.
        RestartLevel();
        EXPECT_EQ(Cash(), repair.empty() ? BackupCash : MainCash);
    }
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(UnstartableSavegame, WithoutAGoodBackupEndsInANewGame) {
    const json::Value main = PlayedRoot(MainCash);
    const std::string damaged = Damaged(main, Cases[3].Make);
    const std::optional<std::string> backups[] = {std::nullopt, damaged};
    ExpectError("The savegame's level cannot start, so a new game is played");
    ExpectError("The savegame's level cannot start, so its backup is played");
    for (const auto& backup : backups) {
        SCOPED_TRACE(backup ? "the backup the same" : "no backup");
        ClearSavegames();
        WriteFile("savegame.json", damaged);
        if (backup) WriteFile("savegame_bkp.json", *backup);
        Start();
        UntilLevel();
        EXPECT_NE(Get<ISavegame>().Id(), main["Id"].AsString());
        EXPECT_EQ(ReadFile("savegame_kept_1.json"), damaged);
        EXPECT_TRUE(Sees("It is kept in the game's folder as savegame_kept_1.json")) << testing::PrintToString(Texts());
        EXPECT_FALSE(IsOpen("Error"));
    }
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

TEST_F(UnstartableSavegame, FromTheCloudLeavesThePlayersOwnInPlace) {
    const playtest::TemporaryFolder backendFolder;
    local_backend::LocalBackend backend{backendFolder.Path(), "a-test-key"};
    const json::Value cloud = PlayedRoot(MainCash);
    ClearSavegames();

    PreparedSavegame own;
    own.TutorialsDone().School().CashSavegame.Cash = BackupCash;
    WriteFile("services.json", backend.Settings().ToString());
    WriteFile("savegame.json", own.ToJson());
    Start();
    UntilLevel();
    Until([&] { return !Get<host::OutsideWork>().IsUnderWay(); });
    const std::string playerId = Get<IVelomarInstallationService>().BrenloxId().Value();

    const struct {
        std::string_view Name;
        Damage Make;
        bool IsPlayed;
        bool IsDownloaded = true;
    } copies[] = {
        {"repaired", Cases[0].Make, true},
        // After a download that played, a replacement of another kind that cannot start.
        {"a debug savegame that cannot start", Cases[3].Make, false, false},
        {"that cannot start", Cases[3].Make, false},
    };
    ExpectError(Cases[0].Repair);
    ExpectError("The savegame's level cannot start, so its backup is played");
    for (const auto& [name, damage, isPlayed, isDownloaded] : copies) {
        SCOPED_TRACE(name);
        json::Value body = cloud;
        body.Set("Id", std::string(name));
        damage(body["Data"]);
        const auto& meta = body["Data"]["MetaDataSavegame"];
        const SavegameMetaDataDto shown{.Id = std::string(name),
                                        .Version = CurrentSavegameVersion,
                                        .PlayTimeTicks = meta["PlayTimeTicks"].AsInt64()};
        const int versionBefore = Get<ICloudSaveVersionStorage>().Get();
        if (!isDownloaded) {
            ASSERT_TRUE(Get<ISavegameStorageModifer>().ReplaceLocal(Envelope(body)));
            UntilReloaded();
            Wait(1);
            EXPECT_EQ(Get<ISavegame>().Id(), "repaired");
            EXPECT_FALSE(Sees("The cloud savegame could not be opened"));
            // It may have been uploaded as it replaced the downloaded one, but the version stays the cloud's.
            Until([&] { return !Get<host::OutsideWork>().IsUnderWay(); });
            EXPECT_GE(Get<ICloudSaveVersionStorage>().Get(), versionBefore);
            EXPECT_EQ(Get<ICloudSaveVersionStorage>().Get(), backend.Store().Savegame(playerId).Version);
            continue;
        }
        backend.Store().Upload(playerId, Envelope(body), shown.ToJsonText(), std::nullopt);

        if (!CanTap("cloudSaveButton")) TapWhenReady("settingsButton");
        TapWhenReady("cloudSaveButton");
        TapWhenReady("downloadButton");
        TapWhenReady("confirmButton");
        UntilReloaded();
        if (isPlayed) {
            EXPECT_EQ(Get<ISavegame>().Id(), name);
            continue;
        }
        // The player goes on from the savegame from before the download, the first copy.
        EXPECT_EQ(Get<ISavegame>().Id(), "repaired");
        EXPECT_TRUE(Sees("The cloud savegame could not be opened")) << testing::PrintToString(Texts());
        EXPECT_EQ(Get<ICloudSaveVersionStorage>().Get(), versionBefore);
        RestartLevel();
        EXPECT_EQ(Get<ISavegame>().Id(), "repaired");
    }
    EXPECT_THAT(Errors().Unexpected(), testing::IsEmpty());
}

/// The game with a fault of its build: no level of any school can start, whatever the savegame.
std::unique_ptr<host::IGame> MakeGameWithoutLevels(host::Engine& engine) {
    auto game = MakeGame(engine);
    auto& scenes = engine.Services().Resolve<host::SceneLoader>();
    for (int level = static_cast<int>(SceneIndex::LevelFirstSchool); scenes.IsRegistered(level); ++level) {
        scenes.Register(level, []() -> std::unique_ptr<host::IScene> { throw Exception("The build lacks a level."); });
    }
    return game;
}

/// A data folder of its own file system, which the test can make full or read-only. Root may mount one; anyone else,
/// and root without the right to mount (as in some containers), runs the test in namespaces of its own
/// (`RunInNamespacesOfItsOwn`).
class MountedFolder {
public:
    explicit MountedFolder(const fs::path& path) : _path(path) {
        fs::create_directories(path);
        _isMounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~MountedFolder() {
        if (_isMounted) ::umount(_path.c_str());
        fs::remove_all(_path);
    }
    const fs::path& Path() const { return _path; }
    bool IsMounted() const { return _isMounted; }
    void SetReadOnly(bool isReadOnly) {
        const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
        ASSERT_EQ(::mount("tmpfs", _path.c_str(), "tmpfs", flags, "size=256k"), 0) << std::strerror(errno);
    }
    /// Takes all the room there is, until `Empty`.
    void Fill() {
        std::ofstream filler(_path / "filler");
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    void Empty() { fs::remove(_path / "filler"); }

private:
    fs::path _path;
    bool _isMounted = false;
};

/// Writes all of `text` to the file, with system calls only.
bool WriteWhole(const char* path, std::string_view text) {
    const int file = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool isWritten = file >= 0 && ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (file >= 0) ::close(file);
    return isWritten;
}

/// Set for the program that `RunInNamespacesOfItsOwn` runs.
constexpr char InNamespacesOfItsOwn[] = "HOMEROOM_TEST_IN_NAMESPACES_OF_ITS_OWN";

/// Runs the running test again, alone, in a child program with a user and a mount namespace of its own, in which the
/// same user may mount: a tmpfs there is still read-only and full for it. Its mounts and its right to make them end
/// with the child, so a test after this one in the same program runs as before. Skips where the kernel gives a user
/// no namespace in which `probe` can be mounted.
void RunInNamespacesOfItsOwn(const fs::path& probe) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter = fmt::format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    char self[] = "/proc/self/exe";
    char* const arguments[] = {self, const_cast<char*>(filter.c_str()), nullptr};
    // A shard of a program that runs one test would most likely run none.
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name(*variable);
        if (!name.starts_with("GTEST_SHARD_INDEX=") && !name.starts_with("GTEST_TOTAL_SHARDS=")) {
            environment.push_back(*variable);
        }
    }
    std::string marker = fmt::format("{}=1", InNamespacesOfItsOwn);
    environment.push_back(marker.data());
    environment.push_back(nullptr);
    const std::string users = fmt::format("{0} {0} 1", ::getuid());
    const std::string groups = fmt::format("{0} {0} 1", ::getgid());
    const char* const steps[] = {"making a user namespace", "mapping the user in it", "mounting in it",
                                 "starting the test program"};

    // The child is a copy of a program that may have threads: until it starts the program anew, it makes system calls
    // only.
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0) << std::strerror(errno);
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
        ::close(report[0]);
        const auto fail = [&](int step) {
            const int failure[] = {step, errno};
            [[maybe_unused]] const ssize_t written = ::write(report[1], failure, sizeof failure);
            ::_exit(127);
        };
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) fail(0);
        if (!WriteWhole("/proc/self/setgroups", "deny") || !WriteWhole("/proc/self/uid_map", users) ||
            !WriteWhole("/proc/self/gid_map", groups)) {
            fail(1);
        }
        // Of all its rights in the namespace, it keeps the one to mount as it starts the program.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        if (::mount("tmpfs", probe.c_str(), "tmpfs", 0, "size=4k") != 0 || ::umount(probe.c_str()) != 0 ||
            ::syscall(SYS_capget, &header, rights) != 0) {
            fail(2);
        }
        rights[CAP_TO_INDEX(CAP_SYS_ADMIN)].inheritable |= CAP_TO_MASK(CAP_SYS_ADMIN);
        if (::syscall(SYS_capset, &header, rights) != 0 ||
            ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_SYS_ADMIN, 0, 0) != 0) {
            fail(2);
        }
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execve(self, arguments, environment.data());
        fail(3);
    }
    ::close(report[1]);
    int failure[2];
    const bool hasFailed = ::read(report[0], failure, sizeof failure) == sizeof failure;
    ::close(report[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child) << std::strerror(errno);
    if (hasFailed) {
        const std::string why = fmt::format("{} failed: {}", steps[failure[0]], std::strerror(failure[1]));
        ASSERT_NE(failure[0], 3) << why;
        GTEST_SKIP() << "A file system of its own needs root or a user namespace; " << why;
    }
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "The test in namespaces of its own ended by signal " << WTERMSIG(status);
    } else if (WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "The test in namespaces of its own failed, as it says above";
    }
}

class StartFallbacks : public UnstartableSavegame {
protected:
    StartFallbacks() : _folder(DataFolder().string() + "-mounted") {}

    MountedFolder _folder;
};

TEST_F(StartFallbacks, EndWhereThePlayerCanActAndReplaceNoFileBeforeTheFallbackHasStarted) {
    if (!_folder.IsMounted()) {
        ASSERT_EQ(std::getenv(InNamespacesOfItsOwn), nullptr) << "The folder was not mounted where a tmpfs was.";
        return RunInNamespacesOfItsOwn(_folder.Path());
    }
    const json::Value main = PlayedRoot(MainCash);
    const std::string unstartable = Damaged(main, Cases[3].Make);
    const std::string backup = Envelope(PlayedRoot(BackupCash));
    json::Value newerRoot = SavegameFormat::FromStorable(backup).Root;
    newerRoot.Set("Version", 99);
    const std::string newer = Enveloped(newerRoot.ToString(), 99);
    const std::string preferences = ReadFile("preferences.json");
    Options().DataFolder = DataFolder().string() + "-mounted";

    enum class State { Writable, ReadOnly, Full };
    enum class Ends { Backup, NewGame, UpdatePanel };
    const struct {
        std::string_view Name;
        std::string Backup;
        State Folder;
        Ends End;
    } cases[] = {
        {"a backup from a newer build", newer, State::Writable, Ends::UpdatePanel},
        {"a read-only folder", backup, State::ReadOnly, Ends::Backup},
        {"a full disk", backup, State::Full, Ends::Backup},
    };
    ExpectError("The savegame's level cannot start");
    ExpectError("cannot be kept aside yet");
    ExpectError("Savegame version 99 is too high to migrate");
    ExpectError("preferences");
    ExpectError("savegame");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearSavegames();
        WriteFile("preferences.json", preferences);
        WriteFile("savegame.json", unstartable);
        WriteFile("savegame_bkp.json", c.Backup);
        const auto filesNow = [&] {
            std::map<std::string, std::string> files;
            for (const auto& entry : fs::directory_iterator(DataFolder())) {
                // What a write that found no room leaves under a temporary name is no savegame.
                const std::string name = entry.path().filename();
                if (name.starts_with("savegame") && !name.ends_with(".tmp")) files[name] = ReadFile(name);
            }
            return files;
        };
        const auto before = filesNow();
        if (c.Folder == State::ReadOnly) _folder.SetReadOnly(true);
        if (c.Folder == State::Full) _folder.Fill();

        Start();
        if (c.End == Ends::UpdatePanel) {
            Until("writeButton");
            EXPECT_TRUE(Sees("Please update the game")) << testing::PrintToString(Texts());
            Wait(30);
            Quit();
            EXPECT_EQ(filesNow(), before);
            continue;
        }
        UntilLevel();
        EXPECT_FALSE(IsOpen("Error"));
        if (c.End == Ends::Backup) {
            EXPECT_EQ(Cash(), BackupCash);
        }
        const std::string played = Get<ISavegame>().Id();
        if (c.End == Ends::NewGame) {
            EXPECT_NE(played, main["Id"].AsString());
        }
        Until([&] { return Sees("can't be saved right now"); }, 60);
        EXPECT_EQ(filesNow(), before);

        // As soon as the folder takes writes, the file is kept and the game saves again.
        if (c.Folder == State::ReadOnly) _folder.SetReadOnly(false);
        if (c.Folder == State::Full) _folder.Empty();
        Wait(12);
        EXPECT_EQ(ReadFile("savegame_kept_1.json"), unstartable);
        if (c.End == Ends::NewGame) {
            EXPECT_TRUE(Sees("savegame_kept_1.json")) << testing::PrintToString(Texts());
        }
        Quit();
        EXPECT_EQ(SavegameFormat::FromStorable(ReadFile("savegame.json")).Root["Id"], played);
        if (c.Folder == State::ReadOnly) _folder.SetReadOnly(false);
        _folder.Empty();
    }
}

class BrokenBuild : public PlayTest {
protected:
    BrokenBuild() : PlayTest(MakeGameWithoutLevels) {}
};

TEST_F(BrokenBuild, LeavesTheSavegameAsItWasAtTheErrorPanel) {
    PreparedSavegame own;
    own.TutorialsDone().School().CashSavegame.Cash = MainCash;
    const std::string main = own.ToJson();
    own.School().CashSavegame.Cash = BackupCash;
    const std::string backups[] = {main, own.ToJson()};
    ExpectError("The build lacks a level.");
    for (const std::string& backup : backups) {
        SCOPED_TRACE(backup == main ? "an identical backup" : "another backup");
        ClearSavegames();
        WriteFile("savegame.json", main);
        WriteFile("savegame_bkp.json", backup);
        Start();
        Until([&] { return CanTap("acceptButton") || CanTap("writeButton"); });
        if (CanTap("acceptButton")) TapWhenReady("acceptButton");
        Until("writeButton");
        EXPECT_TRUE(Sees("It has not been changed")) << testing::PrintToString(Texts());
        Wait(60);
        Quit();
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(DataFolder())) {
            if (entry.path().filename().string().starts_with("savegame")) names.push_back(entry.path().filename());
        }
        EXPECT_THAT(names, testing::UnorderedElementsAre("savegame.json", "savegame_bkp.json"));
        EXPECT_EQ(ReadFile("savegame.json"), main);
        EXPECT_EQ(ReadFile("savegame_bkp.json"), backup);
    }
}

class FailingSaves : public PlayTest {
protected:
    /// How often the banner came up while the game ran that long: it is looked for every half second.
    int TimesTold(double seconds) {
        int times = 0;
        bool wasShown = false;
        for (double waited = 0; waited < seconds; waited += 0.5) {
            Wait(0.5);
            const bool isShown = Sees("can't be saved right now");
            times += isShown && !wasShown;
            wasShown = isShown;
        }
        return times;
    }
};

TEST_F(FailingSaves, AreToldOnceAndSavingResumes) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const fs::path main = DataFolder() / "savegame.json";
    ExpectError("savegame.json");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A folder in the file's place stops every write, also for root.
        fs::remove(main);
        fs::create_directory(main);
        EXPECT_EQ(TimesTold(20), 0);
        EXPECT_EQ(TimesTold(100), 1);

        fs::remove(main);
        Wait(12);
        ASSERT_TRUE(fs::is_regular_file(main));
        EXPECT_EQ(SavegameFormat::FromStorable(ReadFile("savegame.json")).Root["Id"], Get<ISavegame>().Id());
        EXPECT_EQ(TimesTold(40), 0);
    }
}

}  // namespace
}  // namespace homeroom
