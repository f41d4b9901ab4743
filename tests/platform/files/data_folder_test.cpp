#include "platform/files/data_folder.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <latch>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "support/eventually.h"
#include "support/folder_files.h"
#include "support/helper_process.h"
#include "support/other_machine.h"

namespace homeroom::files {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

TEST(DataFolder, IsExclusiveAndKeepsPreferencesBetweenRuns) {
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::string path = std::string(mkdtemp(root.data())) + "/data";
    {
        DataFolder folder(path);
        {
            // A second game is kept out, says why, and writes nothing there.
            DataFolder second(path);
            EXPECT_EQ(second.Fault(), std::errc::device_or_resource_busy);
            EXPECT_EQ(second.Refusal(), "Homeroom is already running with the data folder " + path + ".");
            EXPECT_THROW(second.Files().Write("second.json", "mine"), FileException);
            second.Preferences().SetInt("Count", 9);
        }
        EXPECT_FALSE(std::filesystem::exists(path + "/second.json"));
        std::stringstream preferences;
        preferences << std::ifstream(path + "/preferences.json").rdbuf();
        EXPECT_THAT(preferences.str(), Not(HasSubstr("9")));
        folder.Preferences().SetInt("Count", 3);
        folder.Preferences().SetString("Name", "Ada");
        std::filesystem::create_directory(path + "/unreadable");
        EXPECT_THROW(folder.Files().Read("unreadable"), FileException);
    }
    {
        DataFolder folder(path);
        EXPECT_EQ(folder.Preferences().GetInt("Count"), 3);
        EXPECT_EQ(folder.Preferences().GetString("Name"), "Ada");
        EXPECT_EQ(folder.Preferences().GetInt("Name", -1), -1);
        folder.Files().Write("preferences.json", "[1");
    }
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    // The backup takes the place of the damaged file, which is kept aside.
    EXPECT_EQ(DataFolder(path).Preferences().GetInt("Count"), 3);
    EXPECT_THAT(errors, ElementsAre(HasSubstr("preferences.json is damaged")));
    EXPECT_EQ(DataFolder(path).Files().Read("preferences_kept_1.json"), "[1");
    std::filesystem::remove_all(root);
}

// What a sync tool or a copy by hand puts in the place of a guarded file while the game's write of it is under way,
// after the folder was judged, is kept aside unless it is what the game last wrote there.
TEST(DataFolder, KeepsWhatStandsInAGuardedFileAtTheMomentThatAWriteReplacesIt) {
    namespace fs = std::filesystem;
    const struct {
        std::string_view Arrival;
        std::string Bytes;
        bool IsKept;
    } cases[] = {
        {"another school", "theirs", true},
        {"the same school with a day more of play", "ours, a day on", true},
        {"the game's own file put back byte for byte", "ours", false},
    };
    for (const auto& [arrival, bytes, isKept] : cases) {
        SCOPED_TRACE(arrival);
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        const fs::path path = fs::path(mkdtemp(root.data())) / "data";
        {
            DataFolder folder(path);
            folder.GuardFiles({"savegame.json"});
            folder.Files().Write("savegame.json", "ours");
            folder.Files().RunAndWait([&](IFileSystem& fileSystem) {
                fileSystem.Write("savegame.json.tmp", "ours, saved again");
                std::ofstream(path / "arriving") << bytes;
                fs::rename(path / "arriving", path / "savegame.json");
                fileSystem.Rename("savegame.json.tmp", "savegame.json");
            });
            EXPECT_EQ(folder.Files().Read("savegame.json"), "ours, saved again");
            EXPECT_EQ(folder.Files().Read("savegame_kept_1.json"), isKept ? std::optional(bytes) : std::nullopt);
            EXPECT_FALSE(fs::exists(path / "savegame.json.tmp"));
        }
        fs::remove_all(path.parent_path());
    }
}

// On a slow folder a look for a file that is not there costs as much as a read: the start's first read of a name that
// its listing did not show is answered from the listing, where the file's absence changes nothing of the player's
// (`ReadIfListed`); every other read looks, so that a savegame that a sync tool renames in after the listing is read.
TEST(DataFolder, AStartAnswersAFirstReadOfACacheItsListingDidNotShowFromTheListing) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path path = fs::path(mkdtemp(root.data())) / "data";
    fs::create_directories(path);
    std::ofstream(path / "savegame.json") << "ours";
    std::atomic<int> calls = 0;
    DataFolder folder(path, FolderSilenceLimit, [&] { ++calls; });
    FileStore& files = folder.Files();
    const auto callsOf = [&](const std::string& name, bool isIfListed = true) {
        const int before = calls;
        const std::optional<std::string> bytes = isIfListed ? files.ReadIfListed(name) : files.Read(name);
        return std::pair(bytes, calls - before);
    };
    std::ofstream(path / "before.json") << "theirs";
    EXPECT_EQ(callsOf("before.json").first, "theirs") << "before the start";
    folder.BeginStart();
    EXPECT_EQ(callsOf("store.json"), std::pair(std::optional<std::string>(), 0));
    EXPECT_EQ(callsOf("savegame.json").first, "ours");
    EXPECT_GT(callsOf("SAVEGAME.JSON").second, 0) << "listed in another case, as a folder that folds case finds it";
    std::ofstream(path / "store.json") << "arrived";
    EXPECT_EQ(callsOf("store.json").first, "arrived") << "a second read";
    files.Write("events.jsonl", "mine");
    EXPECT_EQ(callsOf("events.jsonl").first, "mine") << "written by the game";
    folder.GuardFiles({"savegame_bkp.json"});
    for (const char* name : {"savegame_bkp.json", "preferences_bkp.json", "school.json"}) {
        std::ofstream(path / name) << "arrived";
        const bool isGuarded = name != std::string_view("school.json");
        EXPECT_EQ(callsOf(name, isGuarded).first, "arrived") << name << (isGuarded ? ", guarded" : ", a plain read");
    }
    folder.EndStart();
    std::ofstream(path / "services.json") << "{}";
    EXPECT_EQ(callsOf("services.json").first, "{}") << "after the start";
    fs::remove_all(path.parent_path());
}

// A file found at start is the player's only while it is the one found: one that a sync tool or a copy by hand puts in
// its place before its first write, read by the game or not, is kept aside before that write replaces it.
TEST(DataFolder, KeepsWhatArrivesBeforeAFileFoundAtStartIsFirstWritten) {
    namespace fs = std::filesystem;
    enum class Arrival { None, BeforeTheWrite, DuringTheWrite };
    const struct {
        std::string_view Case;
        std::string Name;
        Arrival When;
        /// The game reads the file before it writes it, after any arrival before the write.
        bool IsRead;
    } cases[] = {
        {"the backup, as found", "savegame_bkp.json", Arrival::None, false},
        {"the savegame, as found and read", "savegame.json", Arrival::None, true},
        {"another school as the backup", "savegame_bkp.json", Arrival::BeforeTheWrite, false},
        {"another school as the savegame, which the game then reads", "savegame.json", Arrival::BeforeTheWrite, true},
        {"another school as the savegame, while its first write is under way", "savegame.json", Arrival::DuringTheWrite,
         false},
    };
    constexpr std::string_view Saved = "ours, saved again";
    for (const auto& [change, name, when, isRead] : cases) {
        SCOPED_TRACE(change);
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        const fs::path path = fs::path(mkdtemp(root.data())) / "data";
        {
            DataFolder folder(path);
            folder.Files().Write("savegame.json", "ours");
            folder.Files().Write("savegame_bkp.json", "ours");
        }
        const auto arrive = [&] {
            std::ofstream(path / "arriving") << "theirs";
            fs::rename(path / "arriving", path / name);
        };
        // Before the first call that follows the new file's write, once.
        std::atomic<bool> isArmed = when == Arrival::DuringTheWrite;
        const auto arriveDuringTheWrite = [&] {
            if (!isArmed) return;
            for (const auto& [held, bytes] : FilesIn(path)) {
                if (held.starts_with(name + ".") && bytes == Saved && isArmed.exchange(false)) arrive();
            }
        };
        {
            DataFolder folder(path, FolderSilenceLimit, arriveDuringTheWrite);
            folder.GuardFiles({"savegame.json", "savegame_bkp.json"});
            if (when == Arrival::BeforeTheWrite) arrive();
            if (isRead) {
                EXPECT_EQ(folder.Files().Read(name), when == Arrival::None ? "ours" : "theirs");
            }
            folder.Files().Write(name, std::string(Saved));
            EXPECT_EQ(folder.Files().Read(name), Saved);
        }
        std::map<std::string, std::string> expected{{"savegame.json", "ours"}, {"savegame_bkp.json", "ours"}};
        expected[name] = Saved;
        if (when != Arrival::None) expected[KeptName(name, 1)] = "theirs";
        std::map<std::string, std::string> savegames = FilesIn(path);
        std::erase_if(savegames, [](const auto& file) { return !file.first.starts_with("savegame"); });
        EXPECT_EQ(savegames, expected);
        fs::remove_all(path.parent_path());
    }
}

// A read given up at start leaves every file of the folder as it was, also once the folder answers again: the start's
// outcome stays what it was when the start gave up.
TEST(DataFolder, ThatDoesNotAnswerAtStartIsNamedAndNothingInItIsWrittenOver) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path path = fs::path(mkdtemp(root.data())) / "data";
    {
        DataFolder folder(path);
        folder.Preferences().SetString("Consent", "given");
    }
    const auto before = fs::last_write_time(path / "preferences.json");
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    {
        // As a network home whose server holds every call for a while, and then answers again.
        std::latch answers(1);
        DataFolder folder(path, 300ms, [&] { answers.wait(); });
        EXPECT_TRUE(folder.IsUnanswered());
        EXPECT_EQ(folder.Fault(), std::errc::timed_out);
        EXPECT_FALSE(folder.Preferences().FindString("Consent"));
        folder.Preferences().SetString("Consent", "asked again");
        folder.Preferences().Save();
        answers.count_down();
        ASSERT_TRUE(Eventually([&] { return folder.Files().FindUnfinished().IsEmpty(); }));
        EXPECT_TRUE(folder.IsUnanswered());
        EXPECT_EQ(folder.Fault(), std::errc::timed_out);
        // Nor does the start's work, once it is answered, take the folder's lock.
        EXPECT_FALSE(fs::exists(path / InstanceLock::FileName));
        EXPECT_THROW(folder.Files().Write("savegame.json", "new"), FileException);
        EXPECT_THAT(errors, Contains(HasSubstr("does not answer")));
    }
    EXPECT_EQ(fs::last_write_time(path / "preferences.json"), before);
    EXPECT_FALSE(fs::exists(path / "savegame.json"));
    EXPECT_EQ(DataFolder(path).Preferences().FindString("Consent"), "given");
    fs::remove_all(path.parent_path());
}

// A folder that stops answering as the game ends holds the writer in a call, out of which it would return into the
// folder's files, its lock and the rest, freed by then: the process ends at the folder's end instead, says what it
// could not write, and says so by its status. Nothing of it is freed, so nothing is used after it was (the sanitizers
// hear).
TEST(DataFolder, EndedWhileItsWriterIsHeldEndsTheProcessRatherThanFreeWhatTheWriterUses) {
    using namespace std::chrono_literals;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::filesystem::path path = std::filesystem::path(mkdtemp(root.data())) / "data";
    EXPECT_EXIT(
        {
            EndWithin(std::chrono::seconds(60));
            auto isHeld = std::make_shared<std::atomic<bool>>(false);
            {
                DataFolder folder(path, 300ms, [isHeld] {
                    while (*isHeld)
                        std::this_thread::sleep_for(5ms);
                });
                folder.GuardFiles({"savegame.json"});
                *isHeld = true;
                folder.Files().WriteInBackground("savegame.json", "the session");
                folder.Preferences().SetString("Consent", "given");
            }
            // The writer goes on, into whatever the folder has left.
            *isHeld = false;
            std::this_thread::sleep_for(300ms);
            std::_Exit(0);
        },
        ExitedWithCode(EXIT_FAILURE),
        AllOf(HasSubstr("answered nothing for 300 ms, and savegame.json, preferences.json"),
              Not(HasSubstr("Sanitizer"))));
    std::filesystem::remove_all(path.parent_path());
}

/// Sets an environment variable, or unsets it, until its end.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) _old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// Its owner resolves the folder's real path as it starts, on its own thread, so that others compare names with it and
// never look into a folder that may hold their calls. One that does not answer at start keeps the path as named.
TEST(DataFolder, ResolvesItsRealPathAsItStarts) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    std::string temporary = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path root = fs::weakly_canonical(mkdtemp(temporary.data()));
    fs::create_directory(root / "real");
    fs::create_directory_symlink(root / "real", root / "link");
    EXPECT_EQ(DataFolder((root / "link" / "data").string()).RealPath(), (root / "real" / "data").string());
    {
        std::latch answers(1);
        DataFolder held((root / "link" / "held" / "").string(), 100ms, [&] { answers.wait(); });
        EXPECT_EQ(held.RealPath(), (root / "link" / "held").string());
        answers.count_down();
        ASSERT_TRUE(Eventually([&] { return held.Files().FindUnfinished().IsEmpty(); }));
    }
    fs::remove_all(root);
}

TEST(DataFolder, IsWhereTheBaseDirectoryRulesPutItWhereverTheGameStarts) {
    const std::string home = getpwuid(getuid())->pw_dir;
    const struct {
        std::string_view Case;
        const char* DataHome;
        const char* Home;
        std::string Path;
    } cases[] = {
        {"absolute", "/srv/data", "/home/ada", "/srv/data/homeroom"},
        {"with a slash at its end", "/srv/data/", "/home/ada", "/srv/data/homeroom"},
        {"unset", nullptr, "/home/ada", "/home/ada/.local/share/homeroom"},
        {"empty", "", "/home/ada/", "/home/ada/.local/share/homeroom"},
        {"relative, and so ignored", "data", "/home/ada", "/home/ada/.local/share/homeroom"},
        {"not UTF-8", "/srv/d\xE4ten\xFF", "/home/ada", "/srv/d\xE4ten\xFF/homeroom"},
        {"unset, and no home either", nullptr, nullptr, home + "/.local/share/homeroom"},
        {"unset, and a relative home", nullptr, "ada", home + "/.local/share/homeroom"},
    };
    for (const auto& [name, dataHome, homeValue, path] : cases) {
        SCOPED_TRACE(name);
        const ScopedVariable dataHomeVariable("XDG_DATA_HOME", dataHome);
        const ScopedVariable homeVariable("HOME", homeValue);
        EXPECT_EQ(DataFolder::DefaultPath(), path);
    }
}

TEST(DataFolder, SaysWhyAFolderCannotBeMadeOrOpened) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path folder = mkdtemp(root.data());
    std::ofstream(folder / "file") << "in the way";
    fs::create_directory(folder / "locked");
    fs::permissions(folder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    fs::create_symlink("loop", folder / "loop");
    const bool isRoot = geteuid() == 0;
    const struct {
        std::string Case;
        std::string Path;
        std::error_code Fault;
        /// Rather than missing, as they are where the folder's path names no file.
        bool ArePreferencesUnreadable = false;
    } cases[] = {
        {"made", folder / "data", {}},
        {"a file in its place", folder / "file", std::make_error_code(std::errc::not_a_directory)},
        {"a file on its way", folder / "file/data", std::make_error_code(std::errc::not_a_directory)},
        {"too long", folder / std::string(300, 'a'), std::make_error_code(std::errc::filename_too_long)},
        {"a link to itself", folder / "loop", std::make_error_code(std::errc::too_many_symbolic_link_levels), true},
        {"in a folder that may not be written", folder / "locked/data",
         isRoot ? std::error_code() : std::make_error_code(std::errc::permission_denied)},
    };
    for (const auto& [name, path, fault, arePreferencesUnreadable] : cases) {
        SCOPED_TRACE(name);
        std::vector<std::string> errors;
        const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
        EXPECT_EQ(DataFolder(path).Fault(), fault) << DataFolder(path).Fault().message();
        // Nothing says that the bytes of its preferences are damaged.
        EXPECT_THAT(errors, testing::Each(testing::Not(HasSubstr("damaged"))));
        if (arePreferencesUnreadable) {
            EXPECT_THAT(errors, testing::Contains(HasSubstr("preferences.json cannot be read")));
        }
    }
    fs::remove_all(folder);
}

/// A folder of its own for a test, gone with it.
class TestFolder {
public:
    TestFolder() {
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        _root = mkdtemp(root.data());
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder() { std::filesystem::remove_all(_root); }

    std::filesystem::path Data() const { return _root / "data"; }

private:
    std::filesystem::path _root;
};

// On a network home each call is a round trip: the start stamps the names that it may guard, and the kept copies of
// a folder that has many cost it nothing.
TEST(DataFolder, AStartCostsNoMoreCallsInAFolderOfManyKeptCopies) {
    namespace fs = std::filesystem;
    const auto callsOfAStartAmong = [](int keptCopies) {
        const TestFolder root;
        fs::create_directories(root.Data());
        for (const char* name : {"savegame.json", "savegame_bkp.json", "preferences.json", "preferences_bkp.json"}) {
            std::ofstream(root.Data() / name) << "{}";
            for (int number = 1; number <= keptCopies; ++number)
                std::ofstream(root.Data() / KeptName(name, number)) << "{}";
        }
        std::atomic<int> calls = 0;
        const DataFolder folder(root.Data(), FolderSilenceLimit, [&] { ++calls; });
        return calls.load();
    };
    EXPECT_EQ(callsOfAStartAmong(50), callsOfAStartAmong(0));
}

std::string LockWordOf(const std::filesystem::path& folder, std::string_view key) {
    std::ifstream file(folder / InstanceLock::FileName);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(std::string(key) + ' ')) return line.substr(key.size() + 1);
    }
    return "";
}

// A start that finds another machine's lock waits for that game rather than ending: it says who holds the folder and
// for how long this run has seen its lock unmarked, writes nothing, and once that lock has gone unmarked for five
// minutes of its own watching takes the folder over as though it had started with it: its files known, the leftovers
// of its runs cleared, and the preferences that the other game left read again, with what this run set meanwhile that
// they lack; nothing that it set meanwhile is a failed write.
TEST(DataFolder, WaitsForAnotherMachinesGameAndTakesTheFolderOverOnceItsLockGoesUnmarked) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    const TestFolder root;
    const fs::path path = root.Data();
    fs::create_directories(path);
    MarkAsAnotherMachine(path, 1);
    std::ofstream(path / "preferences.json") << R"({"Count": 1})";
    std::ofstream(path / "preferences_bkp.json") << R"({"Count": 1})";
    TestClock clock(true);
    // Each look of the watch is heard, for the time that it counts is only time that its looks saw.
    std::atomic<int> looks = 0;
    const auto locks = [&](int descriptor, bool isFolder) {
        ++looks;
        return LocksOfItsOwn(descriptor, isFolder);
    };
    const auto watch = [&](std::chrono::seconds time) {
        for (; time > 0s; time -= std::min(time, InstanceLock::WatchEvery)) {
            clock.Pass(std::min(time, InstanceLock::WatchEvery));
            const int seen = looks;
            ASSERT_TRUE(Eventually([&] { return looks > seen + 1; }));
        }
    };
    DataFolder folder(path, FolderSilenceLimit, {}, {}, {.Lock = locks, .Now = clock.Now(), .LookEvery = 20ms});
    EXPECT_EQ(folder.Fault(), std::errc::device_or_resource_busy);
    EXPECT_EQ(folder.Refusal(),
              fmt::format("Homeroom is already running with the data folder {}, on lab-7.", path.string()));
    ASSERT_TRUE(folder.Refuser());
    EXPECT_EQ(folder.Refuser()->Host, "lab-7");
    EXPECT_FALSE(folder.IsHeldNow());
    EXPECT_THROW(folder.Files().Write("savegame.json", "mine"), FileException);
    EXPECT_THROW(folder.LogFiles().RunAndWait([](IFileSystem& files) { files.Append("homeroom.log", "mine\n"); }),
                 FileException);
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    // This run, waiting, sets what the folder's preferences lack, and what they hold.
    folder.Preferences().SetString("Device.UniqueIdentifier", "mine");
    folder.Preferences().SetInt("Count", 7);
    folder.Preferences().Save();
    folder.Files().Flush();
    EXPECT_THAT(folder.Files().FindFailed(), IsEmpty());

    // The other game saved its preferences, and left a file at its temporary name, before it fell silent.
    std::ofstream(path / "preferences.json") << R"({"Count": 2})";
    std::ofstream(path / "preferences_bkp.json") << R"({"Count": 2})";
    std::ofstream(path / "preferences.json.tmp");
    watch(InstanceLock::StaleAfter - 1s);
    folder.Files().ReportFailures();
    ASSERT_TRUE(folder.Refuser());
    EXPECT_EQ(folder.Refuser()->Unmarked, InstanceLock::StaleAfter - 1s);
    EXPECT_FALSE(folder.Refuser()->IsThere);
    clock.Pass(1s);
    // Taken over on the owner's thread, and marked from then on, whether or not the main thread has heard yet (its
    // window may be minimised).
    EXPECT_TRUE(Eventually([&] { return LockWordOf(path, "process") == std::to_string(getpid()); }));
    EXPECT_FALSE(folder.IsHeldNow());
    clock.Pass(InstanceLock::RefreshEvery);
    EXPECT_TRUE(Eventually([&] { return LockWordOf(path, "mark") == "2"; }));
    EXPECT_TRUE(Eventually([&] {
        folder.Files().ReportFailures();
        return folder.IsHeldNow();
    }));
    EXPECT_FALSE(folder.Refuser());
    EXPECT_EQ(folder.Preferences().GetInt("Count"), 2);
    EXPECT_EQ(folder.Preferences().GetString("Device.UniqueIdentifier"), "mine");
    folder.Files().Flush();
    for (const char* name : {Preferences::FileName, Preferences::BackupFileName}) {
        EXPECT_EQ(json::Parse(*folder.Files().Read(name)).ToString(), R"({"Count":2,"Device.UniqueIdentifier":"mine"})")
            << name;
    }
    EXPECT_THAT(folder.Files().FindFailed(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_TRUE(Eventually([&] { return !fs::exists(path / "preferences.json.tmp"); }));
    EXPECT_EQ(LockWordOf(path, "process"), std::to_string(getpid()));
    EXPECT_NO_THROW(folder.Files().Write("savegame.json", "mine"));
    EXPECT_EQ(folder.Files().Read("savegame.json"), "mine");
}

// A game whose folder another machine's game takes over while it plays writes nothing more there, not even the log,
// and says who holds it now; its end leaves the other game's lock as it is.
TEST(DataFolder, WritesNothingMoreOnceAnotherGameHasTakenTheFolderOver) {
    namespace fs = std::filesystem;
    const TestFolder root;
    const fs::path path = root.Data();
    {
        DataFolder folder(path);
        folder.Files().Write("savegame.json", "mine");
        EXPECT_TRUE(folder.IsHeldNow());
        EXPECT_FALSE(folder.LostTo());
        MarkAsAnotherMachine(path, 1);
        EXPECT_THROW(folder.Files().Write("savegame.json", "mine, later"), FolderInUseException);
        ASSERT_TRUE(folder.LostTo());
        EXPECT_EQ(folder.LostTo()->Host, "lab-7");
        EXPECT_FALSE(folder.IsHeldNow());
        EXPECT_THROW(folder.LogFiles().RunAndWait([](IFileSystem& files) { files.Append("homeroom.log", "mine\n"); }),
                     FolderInUseException);
        EXPECT_THROW(folder.Files().Write("savegame.json", "mine, later still"), FolderInUseException);
    }
    EXPECT_EQ(LockWordOf(path, "host"), "lab-7");
    EXPECT_FALSE(fs::exists(path / "homeroom.log"));
    std::ifstream savegame(path / "savegame.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(savegame), {}), "mine");
}

// A folder held without a lock file, on a disk that had no room for one at start, is told as one whose lock keeps no
// other machine out; once a write can land, the lock file is made before it, and other machines are kept out again.
TEST(DataFolder, HeldWithoutALockFileIsToldAndMakesItBeforeTheFirstWriteThatLands) {
    namespace fs = std::filesystem;
    const TestFolder root;
    const fs::path path = root.Data();
    fs::create_directories(path);
    // A write past the limit fails as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    rlimit full = usual;
    full.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    DataFolder folder(path);
    EXPECT_TRUE(folder.IsHeldNow());
    EXPECT_TRUE(folder.IsUnguarded());
    EXPECT_FALSE(fs::exists(path / InstanceLock::FileName));
    EXPECT_THROW(folder.Files().Write("savegame.json", "mine"), FileException);
    EXPECT_TRUE(folder.IsUnguarded());

    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &usual), 0);
    // The log's lane too, which writes apart from the owner's.
    EXPECT_NO_THROW(folder.LogFiles().RunAndWait([](IFileSystem& files) { files.Append("homeroom.log", "mine\n"); }));
    EXPECT_FALSE(folder.IsUnguarded());
    EXPECT_EQ(LockWordOf(path, "process"), std::to_string(getpid()));
    EXPECT_NO_THROW(folder.Files().Write("savegame.json", "mine"));
    EXPECT_THROW(InstanceLock(path, OtherMachine("lab-2")).Take(), FolderInUseException);
}

// A data folder removed while the game runs is made again and locked at the owner's next look, though nothing is
// written meanwhile, so that a second start on this machine or another does not take its place.
TEST(DataFolder, RemovedWhileTheGameRunsIsMadeAgainAndHeldAgainstASecondStart) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    const TestFolder root;
    const fs::path path = root.Data();
    DataFolder folder(path, FolderSilenceLimit, {}, {}, {.LookEvery = 20ms});
    folder.Preferences().SetInt("Count", 3);
    folder.Preferences().Save();
    folder.Files().Flush();
    fs::remove_all(path);
    EXPECT_TRUE(Eventually([&] { return fs::exists(path / "preferences.json"); }));
    EXPECT_EQ(LockWordOf(path, "process"), std::to_string(getpid()));
    EXPECT_THROW(InstanceLock(path).Take(), FolderInUseException);
    EXPECT_THROW(InstanceLock(path, OtherMachine("lab-2")).Take(), FolderInUseException);
}

// A start given up on a folder that held a call of its lock keeps nothing that the call took once it answers: neither
// the lock file nor the folder's own lock, so that the player's next start is let in.
TEST(DataFolder, GivenUpWhileItTakesTheLockKeepsNothingOfIt) {
    using namespace std::chrono_literals;
    namespace fs = std::filesystem;
    const TestFolder root;
    const fs::path path = root.Data();
    fs::create_directories(path);
    std::latch answers(1);
    const auto heldLock = [&](int descriptor, bool isFolder) {
        answers.wait();
        struct flock range{};
        range.l_type = F_WRLCK;
        const bool isTaken =
            isFolder ? flock(descriptor, LOCK_EX | LOCK_NB) == 0 : fcntl(descriptor, F_OFD_SETLK, &range) == 0;
        return isTaken ? InstanceLock::Locking::Taken : InstanceLock::Locking::Refused;
    };
    DataFolder folder(path, 300ms, {}, {}, {.Lock = heldLock});
    EXPECT_TRUE(folder.IsUnanswered());
    answers.count_down();
    ASSERT_TRUE(Eventually([&] { return folder.Files().FindUnfinished().IsEmpty(); }));
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(fs::exists(path / InstanceLock::FileName));
    InstanceLock next(path);
    EXPECT_NO_THROW(next.Take());
    EXPECT_TRUE(next.IsHeld());
    next.Releaser()();
}

}  // namespace
}  // namespace homeroom::files
