#include "platform/files/data_folder.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QQuickWindow>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <unistd.h>

#include "app/savegame/savegame.h"
#include "app/savegame/savegame_format.h"
#include "app/sessions/session_service.h"
#include "platform/base/guid.h"
#include "platform/base/info_log.h"
#include "platform/host/internal/surface.h"
#include "platform/time/time.h"
#include "platform/widgets/stage.h"
#include "playtest/temporary_folder.h"
#include "playtest/tutorial_follower.h"
#include "support/eventually.h"
#include "support/play_test.h"
#include "support/prepared_savegame.h"
#include "support/unreadable_file.h"

namespace homeroom {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view DeviceIdKey = "Device.UniqueIdentifier";
constexpr std::string_view ConsentKey = "GdprConsentProvided";

/// Every file of a folder, by name, and every folder in it as "name/".
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) {
            contents[entry.path().filename().string() + "/"];
            continue;
        }
        std::ifstream file(entry.path(), std::ios::binary);
        contents[entry.path().filename()] = std::string(std::istreambuf_iterator<char>(file), {});
    }
    return contents;
}

void Put(const fs::path& folder, const std::map<std::string, std::string>& files) {
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) {
        if (name.ends_with('/')) {
            fs::create_directory(folder / name);
        } else {
            std::ofstream(folder / name, std::ios::binary) << bytes;
        }
    }
}

/// Another player's data folder: their savegame under another id, their preferences, their note.
std::map<std::string, std::string> TheirFiles() {
    PreparedSavegame prepared;
    json::Value root = json::Parse(prepared.TutorialsDone().ToJson());
    root.Set("Id", Guid{2, 2}.ToString());
    const std::string savegame = root.ToString();
    const std::string preferences =
        fmt::format(R"({{"GdprConsentProvided": 1, "Device.UniqueIdentifier": "theirs", "SavegameId": "{}"}})",
                    Guid{2, 2}.ToString());
    return {{"savegame.json", savegame},
            {"savegame_bkp.json", savegame},
            {"preferences.json", preferences},
            {"preferences_bkp.json", preferences},
            {"notes.txt", "my school"}};
}

bool CanMount() {
    const playtest::TemporaryFolder folder;
    if (mount("homeroom", folder.Path().c_str(), "tmpfs", 0, nullptr) != 0) return false;
    umount(folder.Path().c_str());
    return true;
}

/// Plays a session in which the data folder changes, and checks at the next start that none of it was lost.
class DataFolderChanges : public PlayTest {
protected:
    fs::path Folder() { return DataFolder(); }
    fs::path Beside(std::string_view suffix) { return Folder().string() + std::string(suffix); }

    /// A first start, 12 s of play.
    void StartSession() {
        if (IsRunning()) Quit();
        for (const fs::path& path : {Folder(), Beside("-aside"), Beside("-theirs")}) {
            fs::remove_all(path);
        }
        StartLevel();
        _deviceId = Get<files::Preferences>().GetString(DeviceIdKey);
        ASSERT_FALSE(_deviceId.empty());
        Wait(12);
        Settle();
    }

    /// Waits for the game's writes, so that the folder can be changed between two of them.
    void Settle() { Get<files::FileStore>().Flush(); }

    /// Plays on, quits, and starts again: the whole session is there, and consent is not asked again.
    void EndSessionAndStartAgain() {
        Wait(20);
        const int64_t played = Get<ISessionService>().OverallPlayTimeTicks();
        EXPECT_GE(played, TimeSpan::FromSeconds(40).Ticks());
        Quit();
        Start();
        UntilLevel();
        EXPECT_GE(Get<ISessionService>().OverallPlayTimeTicks(), played);
        EXPECT_EQ(Get<files::Preferences>().GetString(DeviceIdKey), _deviceId);
        EXPECT_EQ(Get<files::Preferences>().GetInt(ConsentKey), 1);
    }

    std::string _deviceId;
};

TEST_F(DataFolderChanges, ThePlayersOwnFolderIsSavedIntoHoweverItComesBack) {
    const fs::path aside = Beside("-aside");
    const auto makeAgainWith = [&](std::map<std::string, std::string> files) {
        return [this, files] {
            fs::remove_all(Folder());
            Put(Folder(), files);
        };
    };
    const struct {
        std::string_view Change;
        std::function<void()> Make;
        /// What the folder holds besides the game's own files, which has to stay.
        std::map<std::string, std::string> Others;
        bool NeedsMount = false;
    } cases[] = {
        {"deleted", [&] { fs::remove_all(Folder()); }, {}},
        {"made again with a sync tool's marker", makeAgainWith({{".stfolder/", ""}}), {{".stfolder/", ""}}},
        {"made again with a file manager's marker",
         makeAgainWith({{".directory", "[Desktop Entry]\nIcon=folder-games\n"}}),
         {{".directory", "[Desktop Entry]\nIcon=folder-games\n"}}},
        {"made again with a note", makeAgainWith({{"notes.txt", "my school"}}), {{"notes.txt", "my school"}}},
        {"deleted, and a copy restored once the game has made it again",
         [&] {
             fs::copy(Folder(), aside, fs::copy_options::recursive);
             fs::remove_all(Folder());
             Wait(12);
             Settle();
             fs::remove_all(Folder());
             fs::copy(aside, Folder(), fs::copy_options::recursive);
         },
         {}},
        {"moved away, and back once the game has made it again",
         [&] {
             fs::rename(Folder(), aside);
             Wait(12);
             Settle();
             fs::remove_all(Folder());
             fs::rename(aside, Folder());
         },
         {}},
        {"covered by an empty folder of another file system, which then goes",
         [&] {
             ASSERT_EQ(mount("homeroom", Folder().c_str(), "tmpfs", 0, nullptr), 0);
             Wait(12);
             EXPECT_TRUE(fs::exists(Folder() / "preferences.json"));
             // The game holds the covering folder open, as any program with a file there would.
             Settle();
             ASSERT_EQ(umount2(Folder().c_str(), MNT_DETACH), 0);
         },
         {},
         true},
    };
    for (const auto& [change, make, others, needsMount] : cases) {
        SCOPED_TRACE(change);
        if (needsMount && !CanMount()) {
            std::cout << "Skipped \"" << change
                      << "\": mounting a file system needs root, where the system allows it.\n";
            continue;
        }
        StartSession();
        make();
        Wait(12);
        // Locked again: a second game on the same path is refused.
        EXPECT_THROW(files::InstanceLock{Folder().string()}.Take(), files::FolderInUseException);
        for (const std::string name : {"savegame.json", "savegame_bkp.json", "preferences.json"}) {
            EXPECT_TRUE(fs::exists(Folder() / name)) << name;
        }
        EndSessionAndStartAgain();
        Quit();
        const auto contents = Contents(Folder());
        for (const auto& [name, bytes] : others) {
            EXPECT_TRUE(contents.contains(name) && contents.at(name) == bytes) << name;
        }
    }
}

TEST_F(DataFolderChanges, AnotherPlayersFolderIsLeftAsItIsUntilThePlayersOwnIsBack) {
    const fs::path ours = Beside("-aside");
    const fs::path theirs = Beside("-theirs");
    const struct {
        std::string_view How;
        std::function<void()> PutTheirs;
        std::function<void()> TakeTheirsAway;
    } cases[] = {
        {"moved there in place of the first folder",
         [&] {
             fs::rename(Folder(), ours);
             Put(theirs, TheirFiles());
             fs::rename(theirs, Folder());
         },
         [&] {
             fs::rename(Folder(), theirs);
             fs::rename(ours, Folder());
         }},
        {"linked there in place of one that the game made again",
         [&] {
             fs::remove_all(Folder());
             Wait(12);
             Settle();
             fs::rename(Folder(), ours);
             Put(theirs, TheirFiles());
             fs::create_directory_symlink(theirs, Folder());
         },
         [&] {
             fs::remove(Folder());
             fs::rename(ours, Folder());
         }},
        {"made by another game that took the path first, and has ended since",
         [&] {
             fs::remove_all(Folder());
             files::InstanceLock other(Folder().string());
             other.Take();
             Put(Folder(), TheirFiles());
             Wait(12);
             Settle();
             // As a game that ends does.
             other.Releaser()();
         },
         [&] { fs::rename(Folder(), theirs); }},
    };
    ExpectError("another running game holds");
    ExpectError("holds another player's savegame");
    for (const auto& [how, putTheirs, takeTheirsAway] : cases) {
        SCOPED_TRACE(how);
        StartSession();
        putTheirs();
        Get<files::Preferences>().SetString("Probe", std::string(how));
        Get<files::Preferences>().Save();
        Wait(25);
        Settle();
        EXPECT_EQ(Contents(Folder()), TheirFiles());

        takeTheirsAway();
        Wait(12);
        EXPECT_EQ(Contents(theirs), TheirFiles());
        EXPECT_TRUE(fs::exists(Folder() / "preferences.json"));
        EndSessionAndStartAgain();
        EXPECT_EQ(Get<files::Preferences>().GetString("Probe"), how);
    }
}

TEST_F(DataFolderChanges, ASavegameWithoutAnIdInAFolderPutInPlaceIsKeptAsideBeforeItIsWrittenOver) {
    json::Value plainRoot = json::Parse(PreparedSavegame().TutorialsDone().ToJson());
    plainRoot.Remove("Id");
    const struct {
        std::string_view Savegame;
        std::string Bytes;
    } cases[] = {
        {"a truncated envelope", R"({"Id": "the)"},
        {"a plain root without an id, which the game plays", plainRoot.ToString()},
    };
    for (const auto& [savegame, bytes] : cases) {
        SCOPED_TRACE(savegame);
        StartSession();
        fs::rename(Folder(), Beside("-aside"));
        Put(Folder(), {{"savegame.json", bytes}, {"savegame_bkp.json", bytes}, {"notes.txt", "my school"}});
        Wait(25);
        Settle();
        const auto contents = Contents(Folder());
        EXPECT_EQ(contents.at("savegame_kept_1.json"), bytes);
        EXPECT_EQ(contents.at("savegame_bkp_kept_1.json"), bytes);
        EXPECT_FALSE(contents.contains("savegame_kept_2.json"));
        EXPECT_EQ(contents.at("notes.txt"), "my school");
        EXPECT_EQ(SavegameFormat::FromStorable(contents.at("savegame.json")).Root["Id"], Get<ISavegame>().Id());
        EndSessionAndStartAgain();
    }
}

/// Counts the times that files of a folder are opened, by name.
class Opens {
public:
    explicit Opens(const fs::path& folder)
        : _descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
          _watch(inotify_add_watch(_descriptor, folder.c_str(), IN_OPEN | IN_MOVED_TO)) {}
    Opens(const Opens&) = delete;
    Opens& operator=(const Opens&) = delete;
    ~Opens() { close(_descriptor); }

    int Of(const std::string& name) {
        Take();
        return _counts[name];
    }
    /// The writes that put a file in the name's place.
    int WritesOf(const std::string& name) {
        Take();
        return _moves[name];
    }
    bool IsWatching() const { return _watch >= 0; }

private:
    void Take() {
        alignas(inotify_event) char buffer[64 << 10];
        for (ssize_t size; (size = read(_descriptor, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0) ++((event->mask & IN_MOVED_TO) != 0 ? _moves : _counts)[event->name];
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int _descriptor;
    int _watch;
    std::map<std::string, int> _counts;
    std::map<std::string, int> _moves;
};

TEST_F(DataFolderChanges, WhatComesIntoTheHeldFolderIsKeptAsideBeforeItIsWrittenOverUnlessItIsTheGamesOwn) {
    const std::map<std::string, std::string> theirs = TheirFiles();
    const auto copyIn = [&](std::vector<std::string> names) {
        return [&, names] {
            for (const std::string& name : names) {
                Put(Folder(), {{name, theirs.at(name)}});
            }
        };
    };
    std::string older;
    const auto keptOf = [&](const std::vector<std::string>& names) {
        std::map<std::string, std::string> kept;
        for (const std::string& name : names) {
            kept[files::KeptName(name, 1)] = theirs.at(name);
        }
        return kept;
    };
    struct {
        std::string_view Change;
        /// To the folder that the game holds, which it has saved into.
        std::function<void()> Make;
        /// Kept, by name, with the bytes that each has to hold.
        std::map<std::string, std::string> Kept;
    } cases[] = {
        {"a restored savegame of another id", copyIn({"savegame.json", "savegame_bkp.json"}),
         keptOf({"savegame.json", "savegame_bkp.json"})},
        {"another player's preferences alone", copyIn({"preferences.json", "preferences_bkp.json"}),
         keptOf({"preferences.json", "preferences_bkp.json"})},
        {"the folder made again with another player's preferences alone",
         [&] {
             fs::remove_all(Folder());
             copyIn({"preferences.json", "preferences_bkp.json"})();
         },
         keptOf({"preferences.json", "preferences_bkp.json"})},
        {"the player's own files put back byte for byte",
         [&] {
             const std::vector<std::string> names = {"savegame.json", "savegame_bkp.json", "preferences.json",
                                                     "preferences_bkp.json"};
             fs::create_directory(Beside("-aside"));
             for (const std::string& name : names) {
                 fs::copy_file(Folder() / name, Beside("-aside") / name);
                 fs::copy_file(Beside("-aside") / name, Folder() / name, fs::copy_options::overwrite_existing);
             }
             fs::remove_all(Beside("-aside"));
         },
         {}},
        // Of the same id, but not what the game wrote last: from a sync tool, it may hold more play than this game.
        {"an older copy of the player's own school put back",
         [&] {
             fs::create_directory(Beside("-aside"));
             fs::copy_file(Folder() / "savegame.json", Beside("-aside") / "savegame.json");
             older = Contents(Beside("-aside")).at("savegame.json");
             Wait(12);
             Settle();
             fs::copy_file(Beside("-aside") / "savegame.json", Folder() / "savegame.json",
                           fs::copy_options::overwrite_existing);
             fs::remove_all(Beside("-aside"));
         },
         {}},
        {"the player's own files touched by a sync tool",
         [&] {
             for (const std::string name : {"savegame.json", "savegame_bkp.json", "preferences.json"}) {
                 fs::last_write_time(Folder() / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
             }
         },
         {}},
    };
    for (auto& [change, make, kept] : cases) {
        SCOPED_TRACE(change);
        StartSession();
        Wait(4);
        Settle();
        older.clear();
        make();
        if (!older.empty()) kept[files::KeptName("savegame.json", 1)] = older;
        Wait(25);
        Settle();
        const auto contents = Contents(Folder());
        std::map<std::string, std::string> keptFound;
        for (const auto& [name, bytes] : contents) {
            if (name.find("_kept_") != std::string::npos) keptFound[name] = bytes;
        }
        EXPECT_EQ(keptFound, kept);
        // Written over by the game being played.
        EXPECT_EQ(SavegameFormat::FromStorable(contents.at("savegame.json")).Root["Id"], Get<ISavegame>().Id());
        EXPECT_EQ(SavegameFormat::FromStorable(contents.at("savegame_bkp.json")).Root["Id"], Get<ISavegame>().Id());
        for (const std::string name : {"preferences.json", "preferences_bkp.json"}) {
            EXPECT_EQ(json::Parse(contents.at(name))[DeviceIdKey].AsString(), _deviceId) << name;
        }
        EndSessionAndStartAgain();
    }
}

// A stamp taken within the tick of the file system's clock cannot tell a change in place of the same size: the file
// is read after each write until its time is past that tick, and never again while nothing changes it. The saves come
// at the pace of real play, which the tick is measured against.
TEST_F(DataFolderChanges, TheGamesOwnFilesAreReadOnlyJustAfterEachWrite) {
    const auto play = [&](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            Wait(1);
            Settle();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    };
    StartSession();
    Opens opens(Folder());
    ASSERT_TRUE(opens.IsWatching());
    Get<files::Preferences>().SetString("Probe", "one");
    Get<files::Preferences>().Save();
    play(40);
    EXPECT_GE(opens.WritesOf("savegame.json"), 3);
    for (const std::string name : {"savegame.json", "savegame_bkp.json", "preferences.json", "preferences_bkp.json"}) {
        // Once just after the write, as its twin is written, and once a save later.
        EXPECT_LE(opens.Of(name), 2 * opens.WritesOf(name)) << name;
    }
    const int readBefore = opens.Of("preferences.json");
    play(20);
    EXPECT_EQ(opens.Of("preferences.json"), readBefore);
    // A sync tool that sets a file's time has it read, and kept nowhere.
    fs::last_write_time(Folder() / "preferences.json", fs::file_time_type::clock::now() - std::chrono::hours(1));
    play(20);
    EXPECT_GE(opens.Of("preferences.json"), readBefore + 1);
    EXPECT_LE(opens.Of("preferences.json"), readBefore + 2);
    EXPECT_FALSE(fs::exists(Folder() / "preferences_kept_1.json"));
}

/// A file where the data folder, or a folder on the way to it, belongs.
fs::path UnderAFile(const fs::path& root) {
    std::ofstream(root / "file") << "in the way";
    return root / "file";
}

TEST_F(PlayTest, ADataFolderThatCannotBeMadeIsNamedWithItsCauseAndThePlayerCanQuit) {
    const fs::path root = DataFolder();
    const fs::path file = UnderAFile(root);
    fs::create_directory_symlink("loop", root / "loop");
    const struct {
        std::string_view Case;
        fs::path Folder;
        std::string_view Cause;
        /// Unless a savegame may be in there that cannot be read.
        bool CanPlayOn = true;
    } cases[] = {
        {"a file in its place", file, "A file stands at this path"},
        {"a file on its way", file / "homeroom", "A file stands at this path"},
        {"a path longer than the system allows", root / std::string(300, 'a'), "longer than the system allows"},
        {"a name that reads as markup", file / "<u>x</u> &amp; & <br>", "A file stands at this path"},
        // The system's words would be in no language of the game.
        {"a link to itself", root / "loop", "Something else on this computer stands in the way.", false},
    };
    ExpectError("cannot be made or opened");
    ExpectError("Could not create");
    ExpectError("Too many levels of symbolic links");
    ExpectError("preferences");
    for (const auto& [change, folder, cause, canPlayOn] : cases) {
        SCOPED_TRACE(change);
        Options().DataFolder = folder;
        Start();
        Until("quitButton");
        EXPECT_TRUE(Sees("can't make or open its data folder"));
        EXPECT_TRUE(Sees(folder.filename().string().substr(0, 20)));
        EXPECT_TRUE(Sees(cause));
        EXPECT_FALSE(Sees("symbolic links"));
        EXPECT_EQ(CanTap("playOnButton"), canPlayOn);
        EXPECT_FALSE(Sees("Accept and play"));
        Tap("quitButton");
        EXPECT_FALSE(IsRunning());
    }
    fs::remove(root / "loop");
    EXPECT_EQ(Contents(root), (std::map<std::string, std::string>{{"file", "in the way"}}));
}

// As a network home whose server is stopped as the game starts and comes back a while later: the start waits for the
// folder, long past the limit of silence of one wait, and then begins, with the school as it was, as its window says.
TEST_F(PlayTest, AStartOnADataFolderThatDoesNotAnswerWaitsForItAndBeginsOnceItAnswers) {
    using namespace std::chrono_literals;
    StartLevel();
    Wait(12);
    const int64_t played = Get<ISessionService>().OverallPlayTimeTicks();
    Quit();
    const auto isHeld = std::make_shared<std::atomic<bool>>(true);
    Options().FolderSilenceLimit = 300ms;
    Options().BeforeEachFolderCall = [isHeld] {
        while (*isHeld)
            std::this_thread::sleep_for(5ms);
    };
    std::thread server([isHeld] {
        std::this_thread::sleep_for(1500ms);
        *isHeld = false;
    });
    const auto began = std::chrono::steady_clock::now();
    Start();
    EXPECT_GE(std::chrono::steady_clock::now() - began, 1500ms);
    server.join();
    UntilLevel();
    EXPECT_FALSE(Sees("does not answer"));
    EXPECT_FALSE(Sees("Accept and play"));
    EXPECT_GE(Get<ISessionService>().OverallPlayTimeTicks(), played);
    EXPECT_TRUE(Get<files::DataFolder>().IsHeldNow());
    Options().BeforeEachFolderCall = {};
}

// As a network home whose server holds the savegame's read as the game starts: the game's window, which has come
// already, shows the title with the folder that the game waits for, and closing the window then is a quit.
TEST_F(PlayTest, ASavegameReadHeldAtStartShowsTheWaitingWindowWhoseCloseIsAQuit) {
    using namespace std::chrono_literals;
    StartLevel();
    Quit();
    const auto isHeld = std::make_shared<std::atomic<bool>>(false);
    // Given up on only if the window never shows.
    Options().FolderSilenceLimit = 20s;
    Options().BeforeEachFolderCall = [isHeld] {
        while (*isHeld)
            std::this_thread::sleep_for(5ms);
    };
    Start();
    *isHeld = true;
    // What the player sees is looked at from within the wait, which lets the events of other threads in.
    QObject inWait;
    bool isSeen = false;
    bool isFolderSeen = false;
    std::atomic<bool> isOver = false;
    std::thread looker([&] {
        while (!isOver) {
            std::this_thread::sleep_for(200ms);
            QMetaObject::invokeMethod(
                &inWait,
                [&] {
                    if (isSeen || !IsRunning() || !Sees("Waiting for your data folder")) return;
                    isSeen = true;
                    isFolderSeen = Sees(DataFolder().filename().string());
                    // As the desktop closes a window: without one, there is nothing to ask.
                    QCloseEvent close;
                    QCoreApplication::sendEvent(&Engine().Surface().Window(), &close);
                    *isHeld = false;
                },
                Qt::QueuedConnection);
        }
    });
    Wait(60);
    isOver = true;
    looker.join();
    *isHeld = false;
    EXPECT_TRUE(isSeen);
    EXPECT_TRUE(isFolderSeen);
    EXPECT_FALSE(IsRunning());
    Options().BeforeEachFolderCall = {};
}

// As a network home whose server goes away in play: every call is held, so no write fails and none that waits begins.
// Once the folder has answered nothing for its limit, the player is told that it does not answer and that progress is
// not saved, and again while it lasts; once it answers and a save comes through, no more.
TEST_F(PlayTest, ADataFolderThatStopsAnsweringInPlayIsToldUntilItAnswersAndASaveLands) {
    using namespace std::chrono_literals;
    const auto isHeld = std::make_shared<std::atomic<bool>>(false);
    Options().FolderSilenceLimit = 1s;
    Options().BeforeEachFolderCall = [isHeld] {
        while (*isHeld)
            std::this_thread::sleep_for(5ms);
    };
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    const auto timesTold = [this](double seconds) {
        int times = 0;
        bool wasShown = false;
        for (double waited = 0; waited < seconds; waited += 0.5) {
            Wait(0.5);
            const bool isShown = Sees("Your data folder does not answer, so your progress is not being saved");
            if (isShown) {
                EXPECT_TRUE(Sees(DataFolder().filename().string()));
            }
            times += isShown && !wasShown;
            wasShown = isShown;
        }
        return times;
    };
    EXPECT_EQ(timesTold(15), 0);
    *isHeld = true;
    // The next timed save waits for it, and a flush at the end of each wait gives up once it is silent.
    EXPECT_EQ(timesTold(15), 1);
    EXPECT_GE(timesTold(40), 1);

    *isHeld = false;
    while (!Get<files::FileStore>().FindUnfinished().IsEmpty())
        std::this_thread::sleep_for(5ms);
    Wait(4);
    EXPECT_EQ(timesTold(60), 0);
    EXPECT_TRUE(fs::exists(DataFolder() / "savegame.json"));
    Options().BeforeEachFolderCall = {};
}

// A folder that holds the log's file alone, as a sync client that holds the one file it uploads: the game plays and
// saves on, and so does a script, whose waits wait for the saves as the game's would land in real seconds, and never
// for the log, which the game does not wait for in play.
TEST_F(PlayTest, AFolderThatHoldsOnlyTheLogHoldsNoWaitOfAScript) {
    using namespace std::chrono_literals;
    struct LogHold {
        /// The next call into the folder is the log's lane's, whose thread is held from then on.
        std::atomic<bool> IsLearning = false;
        std::atomic<bool> IsHeld = false;
        std::atomic<std::thread::id> Lane{};
    };
    const auto hold = std::make_shared<LogHold>();
    Options().BeforeEachFolderCall = [hold] {
        if (hold->IsLearning.exchange(false)) hold->Lane = std::this_thread::get_id();
        while (hold->IsHeld && std::this_thread::get_id() == hold->Lane.load())
            std::this_thread::sleep_for(5ms);
    };
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    Wait(1);
    // Nothing else is at work in the folder.
    Engine().FlushFiles();
    hold->IsHeld = true;
    hold->IsLearning = true;
    info_log::Write("A line for the log's lane");
    ASSERT_TRUE(Eventually([&] { return hold->Lane.load() != std::thread::id{}; }));

    const fs::path main = DataFolder() / "savegame.json";
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const auto before = fs::last_write_time(main);
        const auto began = std::chrono::steady_clock::now();
        Wait(11);
        EXPECT_LT(std::chrono::steady_clock::now() - began, files::FolderSilenceLimit / 2);
        EXPECT_GT(fs::last_write_time(main), before);
    }
    hold->IsHeld = false;
    Quit();
    EXPECT_THAT(ReadFile("logs/homeroom.log"), testing::HasSubstr("A line for the log's lane"));
    Options().BeforeEachFolderCall = {};
}

// A second start on a folder that another running game holds is shown in the data folder's panel, with only a quit,
// as well as on the terminal; nothing is written into that folder, not even the log.
TEST_F(PlayTest, ASecondStartOnAFolderThatAnotherGameHoldsIsShownAndLeavesItAsItIs) {
    StartNewGame();
    Wait(12);
    Quit();
    files::InstanceLock otherGame(DataFolder().string());
    ASSERT_FALSE(otherGame.Take());
    // With the other game's lock file.
    const std::map<std::string, std::string> before = Contents(DataFolder());
    ExpectError("already running with the data folder " + DataFolder().string());
    ExpectError("is another running game's");
    Start();
    Until("quitButton");
    EXPECT_TRUE(Sees("Homeroom is already running on this computer with this data folder"));
    EXPECT_TRUE(Sees("quit it and start this one again"));
    EXPECT_FALSE(Sees("can't make or open"));
    EXPECT_TRUE(Sees("Nothing in it has been changed"));
    EXPECT_FALSE(CanTap("playOnButton"));
    EXPECT_FALSE(Sees("Accept and play"));
    Tap("quitButton");
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Contents(DataFolder()), before);
}

/// A game on another machine that shares the data folder: its lock file, with that machine's words, and how this run
/// sees it, which the folder's lock tells from its own watching of the words: here the test says how long they have
/// gone unmarked.
class OtherMachine {
public:
    static constexpr std::string_view Host = "staffroom-pc";

    explicit OtherMachine(const fs::path& folder) : _lockFile(folder / files::InstanceLock::FileName) {}

    void Start() {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::ofstream(_lockFile) << fmt::format(
            "machine 5f1d3e0c9a7b4c2e8d6f0a1b2c3d4e5f\nboot 0a1b2c3d-0000-4000-8000-000000000001\nhost {}\nprocess "
            "4242\nrun 0badc0de0badc0de\ntime {}\n",
            Host, std::chrono::duration_cast<std::chrono::seconds>(now).count());
    }
    void Quit() { fs::remove(_lockFile); }
    void SetUnmarked(std::chrono::seconds unmarked) { _seen->Unmarked = unmarked; }
    /// What else this run knows of it: a lock of the system held, words that cannot be read, no machine named.
    void SetKnown(bool isKnownThere, bool isUnreadable, bool isNamed = true) {
        _seen->IsThere = isKnownThere;
        _seen->IsUnread = isUnreadable;
        _seen->Host = isNamed ? std::string(Host) : std::string(files::FolderHolder::UnnamedHost);
    }
    /// From now on, the folder is lost to this machine's game.
    void TakeOver() { *_hasTakenOver = true; }

    void SeenBy(files::DataFolder& folder) const {
        const auto holder = [lockFile = _lockFile, seen = _seen]() -> std::optional<files::FolderHolder> {
            if (!fs::exists(lockFile)) return std::nullopt;
            return *seen;
        };
        folder.SetHolderForTests({.Refuser = holder, .LostTo = [holder, hasTakenOver = _hasTakenOver] {
                                      return *hasTakenOver ? holder() : std::nullopt;
                                  }});
    }

private:
    fs::path _lockFile;
    std::shared_ptr<files::FolderHolder> _seen =
        std::make_shared<files::FolderHolder>(files::FolderHolder{.Host = std::string(Host)});
    std::shared_ptr<bool> _hasTakenOver = std::make_shared<bool>(false);
};

// A start on a folder that a game on another machine holds names that machine and waits in the panel, which shows how
// long that game's lock has gone unmarked and when this game would start by itself. Nothing in the folder is changed
// meanwhile. How the start goes on once that game lets go is tried through the lock file itself (`start_files_test`).
TEST_F(PlayTest, AStartThatAnotherMachinesGameRefusesWaitsForItShowingItsTime) {
    using namespace std::chrono_literals;
    OtherMachine other(DataFolder());
    other.Start();
    const std::map<std::string, std::string> before = Contents(DataFolder());
    ExpectError(fmt::format("already running with the data folder {}, on {}", DataFolder().string(), other.Host));
    ExpectError(fmt::format("is another running game's, on {}, and this one waits", other.Host));
    Start();
    other.SeenBy(Get<files::DataFolder>());
    Until("quitButton");
    EXPECT_TRUE(Sees(fmt::format("The lock file of this data folder names Homeroom on {}", other.Host)));
    EXPECT_TRUE(Sees(DataFolder().filename().string()));
    EXPECT_FALSE(Sees("can't make or open"));
    EXPECT_FALSE(Sees("Put that right"));
    EXPECT_FALSE(CanTap("playOnButton"));
    EXPECT_FALSE(Sees("Accept and play"));
    const struct {
        std::chrono::seconds Unmarked;
        std::string_view Shown;
        std::string_view Left;
    } times[] = {{0s, "0s", "5m"},
                 {20s, "20s", "4m 40s"},
                 {95s, "1m 35s", "3m 25s"},
                 {299s, "4m 59s", "1s"},
                 {305s, "5m 5s", "0s"}};
    for (const auto& [unmarked, shown, left] : times) {
        SCOPED_TRACE(shown);
        other.SetUnmarked(unmarked);
        Wait(1.1);
        EXPECT_TRUE(
            Sees(fmt::format("This game has watched that one's lock for {} without seeing a new mark.", shown)));
        EXPECT_TRUE(Sees(fmt::format(
            "once it has watched 5 minutes without a new mark, as after a crash there: in {} if none comes", left)));
        EXPECT_TRUE(CanTap("quitButton"));
    }
    // What this run knows beyond its own watching: a game whose lock is held is there, with no time to count down;
    // a lock that cannot be read names nobody; and a machine that the words do not name is named in the player's words.
    const struct {
        bool IsThere;
        bool IsUnreadable;
        bool IsNamed;
        std::string_view Told;
        std::string_view Waited;
    } known[] = {
        {true, false, true, "Homeroom is already running on staffroom-pc", "That game is running there now"},
        {true, true, false, "Homeroom is already running on another computer", "That game is running there now"},
        {false, true, false, "can't read the lock file of this data folder",
         "looks at the lock file again every 5 seconds"},
        {false, false, false, "The lock file of this data folder names Homeroom on another computer",
         "without seeing a new mark"},
    };
    for (const auto& [isKnownThere, isUnreadable, isNamed, told, waited] : known) {
        SCOPED_TRACE(told);
        other.SetKnown(isKnownThere, isUnreadable, isNamed);
        other.SetUnmarked(3s);
        Wait(1.1);
        EXPECT_TRUE(Sees(told));
        EXPECT_TRUE(Sees(waited));
        EXPECT_EQ(Sees("in 4m 57s if none comes"), !isKnownThere && !isUnreadable);
        EXPECT_FALSE(Sees("another machine"));
        EXPECT_TRUE(CanTap("quitButton"));
    }
    other.SetKnown(false, false);
    EXPECT_EQ(Contents(DataFolder()), before);
}

// A refusal by a game of this machine is final, however long the panel is open: that game is running.
TEST_F(PlayTest, AStartThatAGameOfThisMachineRefusesWaitsForNothing) {
    files::InstanceLock otherGame(DataFolder().string());
    ASSERT_FALSE(otherGame.Take());
    ExpectError("already running with the data folder");
    ExpectError("is another running game's, on this machine, and this one does not begin");
    WriteFile("preferences.json", R"({"Language": "de"})");
    Start();
    Until("quitButton");
    EXPECT_TRUE(Sees("Homeroom läuft bereits auf diesem Computer mit diesem Datenordner"));
    Wait(10);
    EXPECT_TRUE(CanTap("quitButton"));
    EXPECT_FALSE(CanTap("playOnButton"));
    EXPECT_FALSE(Sees("Markierung"));
    EXPECT_FALSE(Sees("Annehmen und spielen"));
    Tap("quitButton");
    EXPECT_FALSE(IsRunning());
}

// A game whose folder another game takes over in play says so in the frame that the loss is known, over everything
// and for as long as it runs: no banner says that the game keeps trying to save. Its quit says what is lost.
TEST_F(PlayTest, AFolderLostInPlayIsToldAtOnceInAPanelThatStaysAndTheQuitSaysWhatIsLost) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    Wait(5);
    OtherMachine other(DataFolder());
    other.SeenBy(Get<files::DataFolder>());
    // Every save fails from now on, as it does in a folder that another game holds.
    for (const std::string name : {"savegame.json", "savegame_bkp.json"}) {
        fs::remove(DataFolder() / name);
        fs::create_directory(DataFolder() / name);
    }
    ExpectError("savegame");
    // The lock sees the other game's words at its name as well, and every write after it fails with the loss.
    ExpectError("game has taken over");
    other.Start();
    other.TakeOver();
    RunFrames(2);
    const std::string lost = fmt::format("The lock file in your data folder now names Homeroom on {}", other.Host);
    EXPECT_TRUE(Sees(lost));
    EXPECT_TRUE(Sees("so this game saves nothing more there"));
    EXPECT_TRUE(
        Sees("Quit this game, for there is nothing more to play here. What it saved until now is in the folder"));
    EXPECT_TRUE(Sees(DataFolder().filename().string()));
    EXPECT_TRUE(CanTap("quitButton"));
    // Nothing of the game below is within reach.
    EXPECT_FALSE(CanTap("settingsButton"));
    for (int looks = 0; looks < 6; ++looks) {
        Wait(10);
        EXPECT_TRUE(Sees(lost));
        EXPECT_FALSE(Sees("can't be saved right now"));
    }
    testing::internal::CaptureStderr();
    Tap("quitButton");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(said, testing::HasSubstr(fmt::format("Another game, on {}, has taken over the data folder {}",
                                                     other.Host, DataFolder().string())));
    EXPECT_THAT(said, testing::HasSubstr("The game ends without saving savegame.json"));
}

// A folder lost while a tutorial's dialog shows, or before one comes: the lost panel has the screen to itself, at the
// size that it has without a tutorial, with no dialog over it or beside it (the headteacher's cheerful line would
// belie it), and nothing but its quit within reach.
TEST_F(PlayTest, ATutorialsDialogGivesWayToTheLostPanel) {
    enum class Tutorial { None, Before, After };
    const struct {
        std::string_view Case;
        Tutorial Dialog;
    } cases[] = {{"no tutorial", Tutorial::None},
                 {"a tutorial's dialog that shows before the loss", Tutorial::Before},
                 {"a tutorial's dialog that comes after it", Tutorial::After}};
    const std::string lost = "The lock file in your data folder now names Homeroom on";
    std::optional<float> alone;
    // Consent is given once.
    StartLevel();
    Quit();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ClearSavegames();
        PreparedSavegame savegame;
        c.Dialog == Tutorial::None ? savegame.TutorialsDone()
                                   : savegame.TutorialsDoneBut({TutorialType::Introduction4Tutorial});
        WriteFile("savegame.json", savegame.ToJson());
        OtherMachine other(DataFolder());
        Start();
        other.SeenBy(Get<files::DataFolder>());
        if (c.Dialog == Tutorial::Before) {
            UntilLevel();
            Until("tutorialContinueButton");
            ASSERT_TRUE(Sees("Mrs. Hazel"));
        }
        other.Start();
        other.TakeOver();
        RunFrames(2);
        ASSERT_TRUE(Sees(lost));
        UntilLevel();
        // Time enough for the tutorial's dialog to come.
        Wait(3);
        EXPECT_TRUE(Sees(lost));
        EXPECT_FALSE(Sees("Mrs. Hazel"));
        EXPECT_FALSE(CanTap("tutorialContinueButton"));
        const std::optional<widgets::TapTarget> quit = FindTarget("quitButton");
        ASSERT_TRUE(quit);
        if (!alone) alone = quit->Bounds.Width;
        EXPECT_EQ(quit->Bounds.Width, *alone);
        ExpectError("savegame");
        // The lock sees the other game's words at its name as well, and every write after it fails with the loss.
        ExpectError("game has taken over");
        other.Quit();
        Kill();
    }
}

// Where the lock cannot be kept (no lock file can be made, as on a full disk, or a stranger at its name cannot be moved
// aside), so that a game on another machine could play the same folder, the player is told so as soon as a level shows,
// over the welcome back, in a panel that stays until it is read, and the terminal is told too; then not again.
TEST_F(PlayTest, AFolderWhoseLockCannotKeepOtherMachinesOutIsToldUntilItIsRead) {
    StartLevel(PreparedSavegame().TutorialsDone().ToJson());
    Wait(5);
    Quit();
    // A day away, so that the welcome back shows as the level does.
    Options().Start.UtcStart = Options().Start.UtcStart.AddDays(1);
    ExpectError("is not locked: no lock file can be made at " + (DataFolder() / "homeroom.lock").string());
    Start();
    Get<files::DataFolder>().SetHolderForTests({.IsUnguarded = [] { return true; }});
    UntilLevel();
    RunFrames(2);
    const std::string told = "so it can't keep Homeroom on another computer out of it";
    EXPECT_TRUE(Sees(told));
    EXPECT_TRUE(Sees("homeroom.lock"));
    Wait(30);
    EXPECT_TRUE(Sees(told));
    EXPECT_TRUE(CanTap("unguardedPlayOnButton"));
    // Nothing below is within reach until it is read, the welcome back neither.
    EXPECT_FALSE(CanTap("settingsButton"));
    EXPECT_TRUE(Sees("Welcome back!"));
    Tap("unguardedPlayOnButton");
    Wait(1);
    EXPECT_FALSE(Sees(told));
    EXPECT_TRUE(Sees("Welcome back!"));
    Wait(30);
    EXPECT_FALSE(Sees(told));
}

// Preferences that the player may not read, as after a start as another user, or a folder at their name, are moved
// aside whole beside a good backup: the backup's values are played, consent is not asked again, the player is told
// where the file is kept, and the settings are saved from run to run as usual.
TEST_F(PlayTest, PreferencesThatCannotBeReadAreKeptAsideAndTheirBackupPlayedAndSaved) {
    ExpectError("preferences.json cannot be read");
    ExpectError("is kept as it is as preferences_kept_1.json");
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder ? "a folder at their name" : "another owner's");
        fs::remove_all(DataFolder());
        StartLevel();
        const std::string deviceId = Get<files::Preferences>().GetString(DeviceIdKey);
        Get<files::Preferences>().SetString("Probe", "one");
        Quit();
        const fs::path file = DataFolder() / "preferences.json";
        std::optional<UnreadableFile> unreadable;
        if (isFolder) {
            fs::remove(file);
            fs::create_directory(file);
            std::ofstream(file / "note.txt") << "mine";
        } else {
            unreadable.emplace(file);
        }
        Start();
        UntilLevel();
        EXPECT_FALSE(Sees("Accept and play"));
        EXPECT_EQ(Get<files::Preferences>().GetString(DeviceIdKey), deviceId);
        EXPECT_EQ(Get<files::Preferences>().GetString("Probe"), "one");
        Until([&] { return Sees("keeps that file as it is as preferences_kept_1.json"); }, 20);
        Get<files::Preferences>().SetString("Probe", "two");
        Quit();
        const fs::path kept = DataFolder() / "preferences_kept_1.json";
        EXPECT_TRUE(isFolder ? fs::exists(kept / "note.txt") : fs::is_fifo(kept));
        Start();
        UntilLevel();
        EXPECT_FALSE(Sees("Accept and play"));
        EXPECT_EQ(Get<files::Preferences>().GetString(DeviceIdKey), deviceId);
        EXPECT_EQ(Get<files::Preferences>().GetString("Probe"), "two");
        Quit();
    }
}

// Files that cannot be read, found at once, as copies grown past what the game reads put in their place while it runs:
// each is moved aside whole, none taking the place of another, and the player is told where they are kept: one file by
// its name and the name that it is kept under, several by their number and the folder, in a banner that stays until
// it can have been read; the log names each.
TEST_F(PlayTest, EveryFileThatCannotBeReadIsToldWhereItIsKept) {
    StartLevel();
    // Each of them written once.
    Wait(20);
    const std::vector<std::string> names = {"savegame_bkp.json", "preferences.json", "preferences_bkp.json"};
    ExpectError("cannot be read");
    for (const std::string& name : names)
        fs::resize_file(DataFolder() / name, (64 << 20) + 1);
    // What the banners showed, looked at as the player would, and for how long.
    std::map<std::string, double> shown;
    for (double waited = 0; waited < 40; waited += 0.5) {
        Wait(0.5);
        for (const std::string& text : Texts()) {
            if (text.find("can't read") != std::string::npos) shown[text] += 0.5;
        }
    }
    ASSERT_FALSE(shown.empty());
    std::vector<std::string> told;
    for (const auto& [text, seconds] : shown) {
        SCOPED_TRACE(text);
        EXPECT_GE(seconds, std::max(3.0, text.size() / 20.0) - 0.5);
        for (const std::string& name : names) {
            if (text.find(name + ' ') != std::string::npos) {
                EXPECT_NE(text.find(files::KeptName(name, 1)), std::string::npos);
                told.push_back(name);
            }
        }
        if (text.find(" of its files") == std::string::npos) continue;
        EXPECT_NE(text.find(DataFolder().string()), std::string::npos);
        EXPECT_LE(std::ranges::count(text, ' '), 25);
        const size_t count = std::stoul(text.substr(text.find("read ") + 5));
        told.insert(told.end(), count, "one of several");
    }
    EXPECT_EQ(told.size(), names.size()) << testing::PrintToString(shown);
    for (const std::string& name : names) {
        const std::string kept = files::KeptName(name, 1);
        EXPECT_EQ(fs::file_size(DataFolder() / kept), (64 << 20) + 1) << kept;
    }
    Quit();
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    return inner.X >= outer.X - 0.5F && inner.Y >= outer.Y - 0.5F &&
           inner.X + inner.Width <= outer.X + outer.Width + 0.5F &&
           inner.Y + inner.Height <= outer.Y + outer.Height + 0.5F;
}

TEST_F(PlayTest, ADataFolderPanelIsReadAndLeftAtAnyLengthOfPath) {
    const fs::path file = UnderAFile(DataFolder());
    ExpectError("cannot be made or opened");
    ExpectError("Could not create");
    for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{450, 800}}) {
        for (const int folders : {0, 10, 20}) {
            fs::path folder = file;
            for (int i = 0; i < folders; ++i)
                folder /= std::string(99, 'a' + i);
            SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << folder.string().size() << " bytes");
            Options().Size = size;
            Options().DataFolder = folder;
            Start();
            Until("quitButton");
            // Opened, and at rest.
            Wait(1);
            const Rect window{0, 0, float(size.x), float(size.y)};
            const widgets::Item panel = Get<widgets::Stage>().Layer(widgets::SortingLayers::System);
            const Rect title = widgets::Item(panel, "titleText").ScreenBounds();
            const Rect list = widgets::Item(panel, "problemList").ScreenBounds();
            const widgets::Item problem(panel, "problemText");
            EXPECT_TRUE(IsWithin(title, window));
            EXPECT_TRUE(IsWithin(list, window));
            EXPECT_LE(title.Y + title.Height, list.Y);
            for (const std::string_view button : {"playOnButton", "quitButton"}) {
                const std::optional<playtest::Target> target = FindTarget(button);
                ASSERT_TRUE(target) << button;
                EXPECT_TRUE(IsWithin(target->Bounds, window)) << button;
                EXPECT_GE(target->Bounds.Y, list.Y + list.Height) << button;
            }
            const Rect unscrolled = problem.ScreenBounds();
            // Scrolled to its end, the last line of the advice shows.
            Wheel(-100);
            Wait(1);
            const Rect text = problem.ScreenBounds();
            EXPECT_TRUE(IsWithin({text.X, text.Y + text.Height - 1, text.Width, 1}, list));
            EXPECT_EQ(widgets::Item(panel, "titleText").ScreenBounds(), title);
            if (folders == 0) {
                EXPECT_EQ(text, unscrolled) << "A short path scrolls nothing.";
            }
            Tap("quitButton");
            EXPECT_FALSE(IsRunning());
        }
    }
}

TEST_F(PlayTest, FromADataFolderThatCannotBeMadeThePlayerPlaysOnUnsavedUntilItCanBeMade) {
    const fs::path root = DataFolder();
    const fs::path folder = UnderAFile(root) / "homeroom";
    Options().DataFolder = folder;
    ExpectError("cannot be made or opened");
    ExpectError("Could not create");
    Start();
    TapWhenReady("playOnButton");
    // Asked as on any first start, though it cannot be kept yet.
    TapWhenReady("acceptButton");
    UntilLevel();
    playtest::TutorialFollower player(*this);
    player.FollowUntil([this] { return Sees("Your progress can't be saved right now."); }, 300);
    EXPECT_EQ(Contents(root), (std::map<std::string, std::string>{{"file", "in the way"}}));

    // Put right while the game runs: the next save makes the folder, takes it for this game, and writes.
    fs::remove(root / "file");
    Wait(16);
    Get<files::FileStore>().Flush();
    EXPECT_THROW(files::InstanceLock{folder.string()}.Take(), files::FolderInUseException);
    const auto contents = Contents(folder);
    for (const std::string name : {"savegame.json", "savegame_bkp.json", "preferences.json"}) {
        EXPECT_TRUE(contents.contains(name)) << name;
    }
    const int64_t played = Get<ISessionService>().OverallPlayTimeTicks();
    const std::string savegame = Get<ISavegame>().Id();
    Quit();

    // The consent came through with the first save.
    Start();
    UntilLevel();
    EXPECT_EQ(Get<ISavegame>().Id(), savegame);
    EXPECT_GE(Get<ISessionService>().OverallPlayTimeTicks(), played);
}

}  // namespace
}  // namespace homeroom
