#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/resource.h>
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
#include "platform/loop/loop.h"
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

/// Every value of the records by its path, as "SessionSavegame.OverallPlayTimeTicks".
void Flatten(const json::Value& value, const std::string& path, std::map<std::string, std::string>& values) {
    if (value.IsObject()) {
        for (const json::Member& member : value.AsObject())
            Flatten(member.Value, path.empty() ? member.Key : path + '.' + member.Key, values);
    } else if (value.IsArray()) {
        for (size_t index = 0; index < value.AsArray().size(); ++index)
            Flatten(value.AsArray()[index], fmt::format("{}[{}]", path, index), values);
    } else {
        values[path] = value.ToString();
    }
}

TEST_F(UnstartableSavegame, PlaysASessionOnItsBackupThatCountsAsAnOrdinaryOne) {
    const json::Value root = PlayedRoot(MainCash);
    const std::string backup = Envelope(root);
    struct Session {
        std::map<std::string, std::string> Values;
        /// From the start of the program to the start of the level.
        TimeSpan UntilLevel;
    };
    // A day after the school was last played, for a minute from the level's start.
    const DateTime start = Options().Start.UtcStart.AddDays(1);
    const auto play = [&](const std::string& main, TimeSpan later = {}) {
        ClearSavegames();
        WriteFile("savegame.json", main);
        WriteFile("savegame_bkp.json", backup);
        Options().Start.UtcStart = start + later;
        Start();
        UntilLevel();
        Session session{.UntilLevel = Get<Loop>().UtcNow() - start - later};
        Wait(60);
        Quit();
        Flatten(SavegameFormat::FromStorable(ReadFile("savegame.json")).Root["Data"], "", session.Values);
        return session;
    };
    ExpectError("The savegame's level cannot start, so its backup is played");
    const Session fallback = play(Damaged(root, Cases[3].Make));
    // The ordinary start begins later by the time that the failed start took, so that its level starts at the same
    // moment.
    const Session ordinary = play(backup, fallback.UntilLevel - play(backup).UntilLevel);
    std::vector<std::string> differences;
    for (const auto& [path, value] : ordinary.Values) {
        const auto found = fallback.Values.find(path);
        if (found == fallback.Values.end() || found->second != value) {
            differences.push_back(fmt::format("{}: {} after an ordinary start, {} after a fallback", path, value,
                                              found == fallback.Values.end() ? "nothing" : found->second));
        }
    }
    EXPECT_THAT(differences, testing::IsEmpty());
    EXPECT_EQ(fallback.Values.size(), ordinary.Values.size());
    EXPECT_GE(std::stoll(fallback.Values.at("SessionSavegame.OverallPlayTimeTicks")),
              root["Data"]["SessionSavegame"]["OverallPlayTimeTicks"].AsInt64() + TimeSpan::FromSeconds(59).Ticks());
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

/// A data folder that the test can make full or read-only: a file system of its own where one can be mounted. Root may
/// mount one; anyone else, and root without the right to mount (as in some containers), runs the test in namespaces of
/// its own (`RunInNamespacesOfItsOwn`). Where the kernel allows neither, the folder's permissions make it read-only and
/// a limit on the size of the files that the program writes makes it full, for a user other than root
/// (`RunAsAnotherUser`).
class MountedFolder {
public:
    explicit MountedFolder(const fs::path& path) : _path(path) {
        fs::create_directories(path);
        _isMounted = ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~MountedFolder() {
        if (_isMounted) ::umount(_path.c_str());
        if (_isStandIn) {
            Empty();
            SetReadOnly(false);
        }
        fs::remove_all(_path);
    }
    const fs::path& Path() const { return _path; }
    bool IsMounted() const { return _isMounted; }
    /// Refuses writes by permissions and a file size limit from now on, where nothing can be mounted.
    void StandIn() { _isStandIn = true; }
    void SetReadOnly(bool isReadOnly) {
        if (_isStandIn) {
            const fs::perms files = fs::perms::owner_read | (isReadOnly ? fs::perms::none : fs::perms::owner_write);
            for (const auto& entry : fs::directory_iterator(_path))
                fs::permissions(entry.path(), files);
            fs::permissions(_path, files | fs::perms::owner_exec);
            return;
        }
        const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
        ASSERT_EQ(::mount("tmpfs", _path.c_str(), "tmpfs", flags, "size=256k"), 0) << std::strerror(errno);
    }
    /// Takes all the room there is, until `Empty`.
    void Fill() {
        if (_isStandIn) {
            // A write past the limit then fails as on a full disk, rather than ending the program.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
            _sizeLimit = limit;
            limit.rlim_cur = 0;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
            return;
        }
        std::ofstream filler(_path / "filler");
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {
        }
    }
    void Empty() {
        if (_isStandIn) {
            if (_sizeLimit) ::setrlimit(RLIMIT_FSIZE, &*_sizeLimit);
            _sizeLimit.reset();
            return;
        }
        fs::remove(_path / "filler");
    }

private:
    fs::path _path;
    bool _isMounted = false;
    bool _isStandIn = false;
    std::optional<rlimit> _sizeLimit;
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
/// Set for the program that `RunAsAnotherUser` runs.
constexpr char AsAnotherUser[] = "HOMEROOM_TEST_AS_ANOTHER_USER";
/// The user and group nobody and nogroup.
constexpr long NobodyId = 65534;

/// Why a child program could not run the test.
struct Unstarted {
    std::string Why;
    /// Its preparation was done, and only the test program itself could not start.
    bool IsStarting = false;
};

/// Runs the running test again, alone, in a child program with `marker` set, once `prepare` has run in the child.
/// `prepare` makes system calls only and returns the index of the step of `steps` that failed, or -1. Returns why the
/// test could not be started there, or nothing once it ran there and its outcome is reported.
std::optional<Unstarted> RunAgainInAChild(std::string_view marker, std::span<const char* const> steps,
                                          const std::function<int()>& prepare) {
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
    std::string markerSet = fmt::format("{}=1", marker);
    environment.push_back(markerSet.data());
    environment.push_back(nullptr);
    const int starting = static_cast<int>(steps.size());

    // The child is a copy of a program that may have threads: until it starts the program anew, it makes system calls
    // only.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        ADD_FAILURE() << std::strerror(errno);
        return std::nullopt;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << std::strerror(errno);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(report[0]);
        const auto fail = [&](int step) {
            const int failure[] = {step, errno};
            [[maybe_unused]] const ssize_t written = ::write(report[1], failure, sizeof failure);
            ::_exit(127);
        };
        if (const int step = prepare(); step >= 0) fail(step);
        // After any change of its user, which clears it.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execve(self, arguments, environment.data());
        fail(starting);
    }
    ::close(report[1]);
    int failure[2];
    const bool hasFailed = ::read(report[0], failure, sizeof failure) == sizeof failure;
    ::close(report[0]);
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child) << std::strerror(errno);
    if (hasFailed) {
        const bool isStarting = failure[0] >= starting;
        const char* step = isStarting ? "starting the test program" : steps[failure[0]];
        return Unstarted{fmt::format("{} failed: {}", step, std::strerror(failure[1])), isStarting};
    }
    if (WIFSIGNALED(status)) {
        ADD_FAILURE() << "The test in the child program ended by signal " << WTERMSIG(status);
    } else if (WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << "The test in the child program failed, as it says above";
    }
    return std::nullopt;
}

/// Runs the running test again in a child program with a user and a mount namespace of its own, in which the same
/// user may mount: a tmpfs there is still read-only and full for it. Its mounts and its right to make them end with the
/// child, so a test after this one in the same program runs as before. Returns why not, where the kernel gives a user
/// no namespace in which `probe` can be mounted.
std::optional<std::string> RunInNamespacesOfItsOwn(const fs::path& probe) {
    const std::string users = fmt::format("{0} {0} 1", ::getuid());
    const std::string groups = fmt::format("{0} {0} 1", ::getgid());
    const char* const steps[] = {"making a user namespace", "mapping the user in it", "mounting in it"};
    const auto unstarted = RunAgainInAChild(InNamespacesOfItsOwn, steps, [&] {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return 0;
        if (!WriteWhole("/proc/self/setgroups", "deny") || !WriteWhole("/proc/self/uid_map", users) ||
            !WriteWhole("/proc/self/gid_map", groups)) {
            return 1;
        }
        // Of all its rights in the namespace, it keeps the one to mount as it starts the program.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        if (::mount("tmpfs", probe.c_str(), "tmpfs", 0, "size=4k") != 0 || ::umount(probe.c_str()) != 0 ||
            ::syscall(SYS_capget, &header, rights) != 0) {
            return 2;
        }
        rights[CAP_TO_INDEX(CAP_SYS_ADMIN)].inheritable |= CAP_TO_MASK(CAP_SYS_ADMIN);
        if (::syscall(SYS_capset, &header, rights) != 0 ||
            ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_RAISE, CAP_SYS_ADMIN, 0, 0) != 0) {
            return 2;
        }
        return -1;
    });
    if (!unstarted) return std::nullopt;
    // The same user could start it as this program was started.
    if (unstarted->IsStarting) {
        ADD_FAILURE() << unstarted->Why;
        return std::nullopt;
    }
    return unstarted->Why;
}

/// Runs the running test again in a child program of the user nobody, for whom a folder's permissions hold, unlike
/// for root. Returns why not, such as a test program that only root may read.
std::optional<std::string> RunAsAnotherUser() {
    const char* const steps[] = {"giving up the groups", "becoming the user nobody"};
    const auto unstarted = RunAgainInAChild(AsAnotherUser, steps, [] {
        if (::syscall(SYS_setgroups, 0, nullptr) != 0) return 0;
        if (::syscall(SYS_setgid, NobodyId) != 0 || ::syscall(SYS_setuid, NobodyId) != 0) return 1;
        return -1;
    });
    return unstarted ? std::optional(unstarted->Why) : std::nullopt;
}

class StartFallbacks : public UnstartableSavegame {
protected:
    StartFallbacks() : _folder(DataFolder().string() + "-mounted") {}

    MountedFolder _folder;
};

TEST_F(StartFallbacks, EndWhereThePlayerCanActAndReplaceNoFileBeforeTheFallbackHasStarted) {
    if (!_folder.IsMounted()) {
        ASSERT_EQ(std::getenv(InNamespacesOfItsOwn), nullptr) << "The folder was not mounted where a tmpfs was.";
        const bool isOtherUser = std::getenv(AsAnotherUser) != nullptr;
        std::string whyNot;
        if (!isOtherUser) {
            const auto why = RunInNamespacesOfItsOwn(_folder.Path());
            if (!why) return;
            whyNot = *why;
        }
        if (::geteuid() == 0) {
            ASSERT_FALSE(isOtherUser) << "The test program runs as root where it was to run as nobody.";
            const auto why = RunAsAnotherUser();
            if (!why) return;
            GTEST_SKIP() << "A folder that refuses writes needs a file system of its own or a user other than root; "
                         << whyNot << "; " << *why;
        }
        // Nothing can be mounted here: the folder's permissions and a file size limit stand in.
        _folder.StandIn();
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
