#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/savegame/savegame_storage_model.h"
#include "app/scenes/scene_index.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/savegame_meta_data.h"
#include "backend/identity/velomar_installation_service.h"
#include "local_backend/local_backend.h"
#include "platform/files/file_store.h"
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
        Until([&] { return Sees("It is kept in the game's folder as savegame_kept_1.json"); });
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

/// A data folder that the test makes full or read-only: a file system of its own where one can be mounted. Elsewhere a
/// limit on the size of the files that the program writes makes it full, and its permissions make it read-only; root,
/// whom permissions do not stop, takes the folder as nobody for as long as it is read-only (every thread of the process
/// changes its effective user at once). A file system cannot be made read-only while a running game has files open
/// for writing on it, so a folder that turns read-only in play does without one.
class MountedFolder {
public:
    explicit MountedFolder(const fs::path& path, bool mayMount = true) : _path(path) {
        fs::create_directories(path);
        _isMounted = mayMount && ::mount("tmpfs", path.c_str(), "tmpfs", 0, "size=256k") == 0;
    }
    ~MountedFolder() {
        Empty();
        if (_isMounted) {
            ::umount(_path.c_str());
        } else {
            SetReadOnly(false);
        }
        fs::remove_all(_path);
    }
    const fs::path& Path() const { return _path; }
    bool IsMounted() const { return _isMounted; }
    void SetReadOnly(bool isReadOnly) {
        if (!_isMounted) {
            if (!isReadOnly && _isNobody) {
                ASSERT_EQ(::seteuid(0), 0) << std::strerror(errno);
                _isNobody = false;
            }
            // Readable by anyone, so that nobody reads it as its owner would.
            const fs::perms readable = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
            const fs::perms files = readable | (isReadOnly ? fs::perms::none : fs::perms::owner_write);
            for (const auto& entry : fs::directory_iterator(_path))
                fs::permissions(entry.path(), files);
            fs::permissions(_path, files | fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
            if (isReadOnly && ::geteuid() == 0) {
                ASSERT_EQ(::seteuid(Nobody), 0) << std::strerror(errno);
                _isNobody = true;
            }
            return;
        }
        const unsigned long flags = MS_REMOUNT | (isReadOnly ? MS_RDONLY : 0);
        ASSERT_EQ(::mount("tmpfs", _path.c_str(), "tmpfs", flags, "size=256k"), 0) << std::strerror(errno);
    }
    /// Takes all the room there is, until `Empty`.
    void Fill() {
        if (!_isMounted) {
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
        if (_sizeLimit) ::setrlimit(RLIMIT_FSIZE, &*_sizeLimit);
        _sizeLimit.reset();
        if (_isMounted) fs::remove(_path / "filler");
    }

private:
    static constexpr uid_t Nobody = 65534;

    fs::path _path;
    bool _isMounted = false;
    bool _isNobody = false;
    std::optional<rlimit> _sizeLimit;
};

class StartFallbacks : public UnstartableSavegame {
protected:
    StartFallbacks() : _folder(DataFolder().string() + "-mounted") {}

    MountedFolder _folder;
};

// What the unit table cannot show: a real folder that refuses writes, the banner that the player sees meanwhile, and a
// school that the player puts back while the fallback waits for the folder.
TEST_F(StartFallbacks, EndWhereThePlayerCanActAndReplaceNoFileBeforeTheFallbackHasStarted) {
    const json::Value main = PlayedRoot(MainCash);
    const std::string unstartable = Damaged(main, Cases[3].Make);
    const std::string backup = Envelope(PlayedRoot(BackupCash));
    const std::string putBack = Envelope(PlayedRoot(9999));
    const std::string preferences = ReadFile("preferences.json");
    Options().DataFolder = _folder.Path().string();

    enum class State { ReadOnly, Full };
    const struct {
        std::string_view Name;
        State Folder;
        bool IsPutBack = false;
    } cases[] = {
        {"a full disk", State::Full},
        {"a read-only folder", State::ReadOnly},
        {"a school put back while the fallback waits", State::ReadOnly, true},
    };
    ExpectError("The savegame's level cannot start, so its backup is played");
    ExpectError("The replaced savegame files cannot be kept aside yet, so nothing is saved until they can be");
    // Where a full disk leaves no room for a lock file, the player is told that other machines are not kept out.
    ExpectError("is not locked");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The preferences are written again and again meanwhile, and fail as the savegame's files do.
        const std::string refusal = c.Folder == State::Full
                                        ? (_folder.IsMounted() ? "No space left on device" : "File too large")
                                        : (_folder.IsMounted() ? "Read-only file system" : "Permission denied");
        ExpectError(files::TemporaryName("preferences.json") + ": " + refusal);
        ExpectError(files::TemporaryName("preferences_bkp.json") + ": " + refusal);
        ClearSavegames();
        WriteFile("preferences.json", preferences);
        WriteFile("savegame.json", unstartable);
        WriteFile("savegame_bkp.json", backup);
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
        UntilLevel();
        if (c.Folder == State::Full) TapWhenReady("unguardedPlayOnButton");
        EXPECT_FALSE(IsOpen("Error"));
        EXPECT_EQ(Cash(), BackupCash);
        Until([&] { return Sees("can't be saved right now"); }, 60);
        EXPECT_EQ(filesNow(), before);

        // As soon as the folder takes writes, the files are kept and the game saves again.
        if (c.Folder == State::ReadOnly) _folder.SetReadOnly(false);
        if (c.Folder == State::Full) _folder.Empty();
        if (c.IsPutBack) WriteFile("savegame.json", putBack);
        Wait(12);
        EXPECT_EQ(ReadFile("savegame_kept_1.json"), unstartable);
        EXPECT_EQ(ReadFile("savegame_kept_2.json"), c.IsPutBack ? putBack : "");
        Quit();
        EXPECT_EQ(SavegameFormat::FromStorable(ReadFile("savegame.json")).Root["Id"], main["Id"]);
    }
}

// A school that replaces the one in play while the folder takes no writes, with a damaged main file whose keeping
// aside waits for the folder too: the reload plays it from memory, the player is told that it is not saved, and once
// the folder takes writes again the damaged file is kept aside and the new school saved, at a save round or a quit.
TEST_F(StartFallbacks, ASchoolThatReplacesTheOneInPlayIsPlayedAndSavedOnceTheFolderTakesWrites) {
    const playtest::TemporaryFolder backendFolder;
    local_backend::LocalBackend backend{backendFolder.Path(), "a-test-key"};
    const auto withGems = [](json::Value root, double gems) {
        root["Data"]["SuperCashSavegame"].Set("SuperCash", gems);
        return root;
    };
    const json::Value played = PlayedRoot(MainCash);
    const std::string backup = Envelope(withGems(played, 7.5));
    const json::Value downloaded = withGems(played, 77);
    const std::string preferences = ReadFile("preferences.json");
    const std::string damaged = "{\"Id\": \"torn";
    const auto storedGems = [&] {
        return SavegameFormat::FromStorable(ReadFile("savegame.json"))
            .Root["Data"]["SuperCashSavegame"]["SuperCash"]
            .AsDouble();
    };
    Options().DataFolder = _folder.Path().string();

    ExpectError("JsonParsing");
    ExpectError("The replaced savegame files cannot be kept aside yet, so nothing is saved until they can be");
    ExpectError(_folder.IsMounted() ? "Read-only file system" : "Permission denied");
    for (const bool isDownloaded : {true, false}) {
        SCOPED_TRACE(isDownloaded ? "a download, saved at a save round" : "a debug savegame, saved on quitting");
        ClearSavegames();
        WriteFile("preferences.json", preferences);
        WriteFile("services.json", backend.Settings().ToString());
        WriteFile("savegame.json", damaged);
        WriteFile("savegame_bkp.json", backup);
        _folder.SetReadOnly(true);

        Start();
        UntilLevel();
        ASSERT_EQ(Gems(), 7.5);
        if (isDownloaded) {
            Until([&] { return !Get<IVelomarInstallationService>().BrenloxId().Value().empty(); });
            const std::string playerId = Get<IVelomarInstallationService>().BrenloxId().Value();
            const auto& meta = downloaded["Data"]["MetaDataSavegame"];
            const SavegameMetaDataDto shown{.Id = downloaded["Id"].AsString(),
                                            .Version = CurrentSavegameVersion,
                                            .PlayTimeTicks = meta["PlayTimeTicks"].AsInt64()};
            backend.Store().Upload(playerId, Envelope(downloaded), shown.ToJsonText(), std::nullopt);
            if (!CanTap("cloudSaveButton")) TapWhenReady("settingsButton");
            TapWhenReady("cloudSaveButton");
            TapWhenReady("downloadButton");
            TapWhenReady("confirmButton");
        } else {
            ASSERT_TRUE(Get<ISavegameStorageModifer>().ReplaceLocal(Envelope(downloaded)));
        }
        UntilReloaded();
        EXPECT_EQ(Gems(), 77);
        Until([&] { return Sees("can't be saved right now"); }, 60);
        EXPECT_EQ(Gems(), 77);
        EXPECT_EQ(ReadFile("savegame.json"), damaged);

        _folder.SetReadOnly(false);
        if (isDownloaded) {
            Wait(25);
            EXPECT_EQ(ReadFile("savegame_kept_1.json"), damaged);
            EXPECT_EQ(storedGems(), 77);
        }
        Quit();
        EXPECT_EQ(ReadFile("savegame_kept_1.json"), damaged);
        EXPECT_EQ(storedGems(), 77);
        Start();
        UntilLevel();
        EXPECT_EQ(Gems(), 77);
        Quit();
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
    /// When the banner came up while the game ran that long, in seconds from now: it is looked for every half second.
    std::vector<double> TimesTold(double seconds, std::string_view told = "can't be saved right now") {
        std::vector<double> times;
        bool wasShown = false;
        for (double waited = 0; waited < seconds; waited += 0.5) {
            Wait(0.5);
            const bool isShown = Sees(told);
            if (isShown && !wasShown) times.push_back(waited);
            wasShown = isShown;
        }
        return times;
    }
};

// Saves that keep failing, whatever stops them, are told once they have failed for a while, and again every half
// minute for as long as they fail, as a silence is; once a save has come through, no more until they fail again.
TEST_F(FailingSaves, AreToldForAsLongAsTheyFailAndSavingResumes) {
    MountedFolder readOnly(DataFolder().string() + "-read-only", false);
    const struct {
        std::string_view Case;
        bool IsReadOnly;
    } cases[] = {
        // A folder in the file's place stops every write of the savegame, also for root.
        {"a folder in the savegame's place", false},
        // Every change fails, of every file.
        {"the data folder turned read-only", true},
    };
    ExpectError("savegame.json");
    ExpectError("Permission denied");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        if (c.IsReadOnly) Options().DataFolder = readOnly.Path().string();
        const fs::path main = DataFolder() / "savegame.json";
        StartLevel(PreparedSavegame().TutorialsDone().ToJson());
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            if (c.IsReadOnly) {
                readOnly.SetReadOnly(true);
            } else {
                fs::remove(main);
                fs::create_directory(main);
            }
            EXPECT_THAT(TimesTold(20), testing::IsEmpty());
            const std::vector<double> told = TimesTold(100);
            EXPECT_GE(told.size(), 3U) << testing::PrintToString(told);
            for (size_t i = 1; i < told.size(); ++i) {
                EXPECT_NEAR(told[i] - told[i - 1], SaveFailureNotice::FailureReminder.TotalSeconds(), 1.5)
                    << testing::PrintToString(told);
            }

            if (c.IsReadOnly) {
                readOnly.SetReadOnly(false);
            } else {
                fs::remove(main);
            }
            Wait(12);
            ASSERT_TRUE(fs::is_regular_file(main));
            EXPECT_EQ(SavegameFormat::FromStorable(ReadFile("savegame.json")).Root["Id"], Get<ISavegame>().Id());
            EXPECT_THAT(TimesTold(40), testing::IsEmpty());
        }
        Quit();
    }
}

// A tutorial suspends saving, and nothing is tried until it ends: saves that failed before it began are told once
// their patience has passed, and once more if told already, as failures that wait for the tutorial's end; nothing
// says meanwhile that the game keeps trying, nor comes again, and once the folder takes writes the tutorial's end
// saves, and nothing more is told.
TEST_F(FailingSaves, AreToldAsTheyAreWhileATutorialSuspendsSaving) {
    MountedFolder readOnly(DataFolder().string() + "-read-only", false);
    Options().DataFolder = readOnly.Path().string();
    constexpr std::string_view Waits = "The game tries again once the tutorial is over";
    ExpectError("savegame.json");
    ExpectError("Permission denied");
    for (const bool isToldBefore : {false, true}) {
        SCOPED_TRACE(isToldBefore ? "told before the tutorial" : "a tutorial within the patience");
        // Consent is asked at the first start only.
        if (!isToldBefore) {
            StartLevel(PreparedSavegame().TutorialsDone().ToJson());
        } else {
            WriteFile("savegame.json", PreparedSavegame().TutorialsDone().ToJson());
            Start();
            UntilLevel();
        }
        readOnly.SetReadOnly(true);
        // The local saver's next round fails, within a round from now, and the tutorial begins a few seconds later;
        // or its failures are told already.
        if (isToldBefore) {
            Until([&] { return Sees("can't be saved right now"); }, 60);
        } else {
            Until([&] { return !Get<files::FileStore>().FindFailed().empty(); }, 30);
            Wait(3);
        }
        ASSERT_FALSE(Get<files::FileStore>().FindFailed().empty());
        Get<ISavegameScheduler>().Suspend();
        std::vector<double> told;
        bool isTrying = false;
        bool wasShown = false;
        for (double waited = 0; waited < 100; waited += 0.5) {
            Wait(0.5);
            // What was told just before the tutorial stays a few seconds.
            isTrying |= waited > 4 && Sees("keep trying");
            const bool isShown = Sees(Waits);
            if (isShown && !wasShown) told.push_back(waited);
            wasShown = isShown;
        }
        EXPECT_FALSE(isTrying);
        EXPECT_EQ(told.size(), 1U) << testing::PrintToString(told);
        if (!told.empty()) {
            // Once the patience has passed since the failure, or the reminder's time since it was told.
            EXPECT_NEAR(told.front(), isToldBefore ? 30 : 27, 2) << testing::PrintToString(told);
        }
        readOnly.SetReadOnly(false);
        EXPECT_THAT(TimesTold(60, "saved"), testing::IsEmpty());

        Get<ISavegameScheduler>().Resume();
        Wait(2);
        EXPECT_EQ(SavegameFormat::FromStorable(ReadFile("savegame.json")).Root["Id"], Get<ISavegame>().Id());
        EXPECT_THAT(TimesTold(40, "saved"), testing::IsEmpty());
        Quit();
    }
}

}  // namespace
}  // namespace homeroom
