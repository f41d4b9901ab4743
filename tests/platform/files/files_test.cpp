#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/files/data_folder.h"
#include "platform/files/encoding.h"
#include "support/eventually.h"
#include "support/helper_process.h"
#include "support/memory_file_system.h"

namespace homeroom::files {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ExitedWithCode;
using testing::HasSubstr;
using testing::Not;

TEST(FileStore, WritesInOrderDropsSupersededWritesAndReadsWait) {
    MemoryFileSystem disk;
    std::latch allQueued(1);
    std::vector<std::string> replaced;
    disk.BeforeOperation = [&](const std::string& name) {
        allQueued.wait();
        if (disk.Files.contains(TemporaryName(name))) replaced.push_back(disk.Files[TemporaryName(name)]);
    };
    FileStore store(disk);
    store.WriteInBackground("first", "blocks");
    store.WriteInBackground("main", "old");
    store.WriteInBackground("other", "between");
    store.WriteInBackground("main", "new");
    allQueued.count_down();

    EXPECT_EQ(store.Read("main"), "new");
    EXPECT_THAT(replaced, ElementsAre("blocks", "between", "new"));
}

TEST(FileStore, ReportsAFailureOnTheMainThreadAndGoesOn) {
    MemoryFileSystem disk;
    FileStore store(disk);
    int failures = 0;
    disk.FailOperation(1);
    store.WriteInBackground("a", "lost", [&](const Error&) { ++failures; });
    store.WriteInBackground("b", "kept", [&](const Error&) { ++failures; });

    EXPECT_EQ(store.Read("a"), std::nullopt);
    EXPECT_EQ(store.Read("b"), "kept");
    EXPECT_EQ(failures, 0);
    store.ReportFailures();
    EXPECT_EQ(failures, 1);
}

TEST(FileStore, ReportsEachWriteThatCompletedOrFailedAndNoneThatWasDropped) {
    MemoryFileSystem disk;
    std::latch allQueued(1);
    disk.BeforeOperation = [&](const std::string&) { allQueued.wait(); };
    FileStore store(disk);
    std::vector<std::string> reports;
    const auto write = [&](const std::string& name, const std::string& bytes) {
        store.WriteInBackground(
            name, bytes, [&, bytes](const Error&) { reports.push_back(bytes + " failed"); },
            [&, bytes] { reports.push_back(bytes + " written"); });
    };
    store.WriteInBackground("first", "blocks");
    write("other", "dropped");
    write("other", "fails");
    write("main", "kept");
    // "blocks" takes four operations: the write, its sync, the rename and the folder's sync.
    disk.FailOperation(5);
    allQueued.count_down();

    store.Flush();
    EXPECT_THAT(reports, ElementsAre("fails failed", "kept written"));
    // The files whose latest write failed, which a quit tells of, until one of theirs comes through.
    const std::vector<FileStore::FailedWrite> failed = store.FindFailed();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].Name, "other");
    EXPECT_THAT(MessageOf(failed[0].Failure), HasSubstr("The disk failed."));
    EXPECT_FALSE(failed[0].LastWritten);
    store.WriteInBackground("other", "at last");
    store.Flush();
    EXPECT_THAT(store.FindFailed(), testing::IsEmpty());
}

// The data folder's hook before a write keeps what it found without a lock: it must only ever run on one thread.
TEST(FileStore, DoesEveryWriteOnTheWritersThreadEvenOneThatTheCallerWaitsFor) {
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::filesystem::path folder = mkdtemp(root.data());
    std::set<std::thread::id> threads;
    DiskFileSystem disk(folder, [&] { threads.insert(std::this_thread::get_id()); });
    FileStore store(disk);
    store.WriteInBackground("a", "background");
    store.Write("b", "waited for");
    store.KeepAside("b", {"kept"});
    store.RunInBackground([](IFileSystem& fileSystem) { WriteAtomically(fileSystem, "c", "work"); });
    store.Flush();
    EXPECT_EQ(store.Read("b_kept_1"), "kept");
    EXPECT_EQ(threads.size(), 1);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
    EXPECT_THROW(store.Write("a/b", "nowhere"), FileException);
    std::filesystem::remove_all(folder);
}

/// A folder that has stopped answering, as a network home does when its server goes away: every call waits until the
/// folder is let go.
class HeldFolder {
public:
    HeldFolder() {
        Disk.BeforeOperation = [this](const std::string&) { _answers.wait(); };
    }
    void LetGo() { _answers.count_down(); }

    MemoryFileSystem Disk;

private:
    std::latch _answers{1};
};

/// How long the call took.
template <class F>
std::chrono::steady_clock::duration Timed(F&& call) {
    const auto began = std::chrono::steady_clock::now();
    call();
    return std::chrono::steady_clock::now() - began;
}

TEST(FileStore, WaitsForAFolderThatAnswersHoweverSlowlyAndGivesUpOnlyOnSilence) {
    using namespace std::chrono_literals;
    constexpr auto Silence = 300ms;
    // A slow machine may take a little longer than the limit to wake the caller, but nothing like its double.
    constexpr auto Slack = 200ms;

    // Each call answers within the limit, and so everything waits: a flush of far longer than the limit is done.
    MemoryFileSystem slow;
    slow.BeforeOperation = [&](const std::string&) { std::this_thread::sleep_for(Silence / 3); };
    FileStore patient(slow, Silence);
    for (const char* name : {"savegame.json", "savegame_bkp.json", "preferences.json"})
        patient.WriteInBackground(name, "played");
    EXPECT_GT(Timed([&] { EXPECT_TRUE(patient.Flush()); }), 3 * Silence);
    EXPECT_EQ(patient.Read("preferences.json"), "played");

    HeldFolder folder;
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    std::vector<std::string> reports;
    FileStore store(folder.Disk, Silence);
    EXPECT_FALSE(store.IsSilent());
    store.WriteInBackground("savegame.json", "played");
    EXPECT_FALSE(store.IsSilent());
    // In play: a write that its caller waits for gives up at its limit, and stays queued.
    EXPECT_LT(Timed([&] { EXPECT_THROW(store.Write("ledger.json", "bought"), FilesNotAnsweringException); }),
              PlayWaitLimit + Slack);
    store.WriteInBackground(
        "preferences.json", "consent", [&](const Error&) { reports.emplace_back("failed"); },
        [&] { reports.emplace_back("written"); });
    store.RunInBackground([](IFileSystem& fileSystem) { fileSystem.Remove("old.json"); });
    // A folder that answers nothing is given up on after the silence limit; a wait that follows it on the folder still
    // silent gives up at once, rather than wait the limit over again.
    EXPECT_LT(Timed([&] { EXPECT_FALSE(store.Flush()); }), Silence + Slack);
    // Play learns of it without waiting.
    EXPECT_TRUE(store.IsSilent());
    EXPECT_LT(Timed([&] { EXPECT_THROW(store.Read("savegame.json"), FilesNotAnsweringException); }), Slack);
    const FileStore::Unfinished unfinished = store.FindUnfinished();
    EXPECT_THAT(unfinished.Names, ElementsAre("savegame.json", "ledger.json", "preferences.json"));
    // The read given up is not done at all; the work is.
    EXPECT_EQ(unfinished.Others, 1);
    EXPECT_EQ(unfinished.ToString(), "savegame.json, ledger.json, preferences.json, and 1 other change of its files");

    // Once the folder answers, what was queued is written whole, and every write's outcome is heard however late: the
    // ledger's, which its caller gave up waiting for, fails and reaches the log.
    folder.Disk.FailOperation(5);
    folder.LetGo();
    ASSERT_TRUE(Eventually([&] { return store.FindUnfinished().IsEmpty(); }));
    EXPECT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsSilent());
    EXPECT_THAT(reports, ElementsAre("written"));
    EXPECT_EQ(folder.Disk.Files["preferences.json"], "consent");
    EXPECT_FALSE(folder.Disk.Files.contains("ledger.json"));
    EXPECT_THAT(errors, ElementsAre(HasSubstr("The disk failed.")));
}

// One call of the files may make several system calls, each of which comes back within the silence limit, and all of
// them together far later: each that comes back is a sign of life, and nothing is given up.
TEST(FileStore, HearsEachSystemCallOfOneCallOfTheFiles) {
    using namespace std::chrono_literals;
    constexpr auto Silence = 300ms;
    MemoryFileSystem disk;
    disk.BeforeOperation = [&](const std::string& name) {
        if (name != "savegame.json.tmp") return;
        for (int call = 0; call < 4; ++call) {
            std::this_thread::sleep_for(Silence / 3);
            HeardFromFolder();
        }
    };
    FileStore store(disk, Silence);
    store.WriteInBackground("savegame.json", "played");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(disk.Files["savegame.json"], "played");
}

TEST(FileStore, ACallThatWaitsForTheWriterIsRefusedOnItsThread) {
    MemoryFileSystem disk;
    FileStore store(disk);
    const std::function<void()> calls[] = {
        [&] { store.Read("savegame.json"); },
        [&] { store.Find("savegame.json"); },
        [&] { store.Write("savegame.json", "nested"); },
        [&] { store.Flush(); },
    };
    for (const auto& call : calls) {
        std::string failure;
        store.RunInBackground([&](IFileSystem&) { call(); },
                              [&](const Error& error) {
                                  try {
                                      std::rethrow_exception(error);
                                  } catch (const InvalidOperationException& refusal) {
                                      failure = refusal.Message();
                                  }
                              });
        store.Flush();
        EXPECT_THAT(failure, HasSubstr("from the writer's own thread"));
    }
    EXPECT_FALSE(disk.Files.contains("savegame.json"));
}

// The lock file is kept fresh by the writer's thread itself, while the game is minimised too, and queued as any work
// so that a wait behind it hears the folder's silence.
TEST(FileStore, RunsTheWorkWhileIdleOnlyWhenItHasHadNothingToDoForItsTime) {
    using namespace std::chrono_literals;
    MemoryFileSystem disk;
    FileStore store(disk);
    std::atomic<int> runs = 0;
    std::set<std::thread::id> threads;
    store.SetWhileIdle(20ms, [&](IFileSystem& fileSystem) {
        threads.insert(std::this_thread::get_id());
        fileSystem.Exists("homeroom.lock");
        ++runs;
    });
    // A loaded machine may take its time, but not for ever.
    for (int waited = 0; waited < 500 && runs.load() < 2; ++waited)
        std::this_thread::sleep_for(10ms);
    EXPECT_GE(runs.load(), 2);
    store.SetWhileIdle({}, {});
    store.Flush();
    const int stopped = runs.load();
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(runs.load(), stopped);
    EXPECT_EQ(threads.size(), 1);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

// Each taken name used to be read whole, up to 64 MiB: a link to a device without end cost a tenth of a second or so.
TEST(FileStore, PassesOverTakenKeptNamesWithoutReadingWhatCannotHoldTheBytes) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path folder = mkdtemp(root.data());
    constexpr int Links = 200;
    for (int number = 1; number <= Links; ++number)
        fs::create_symlink("/dev/zero", folder / KeptName("savegame.json", number));
    // Of the same size but other bytes, and a link to the very bytes: neither holds them as a kept file does.
    std::ofstream(folder / KeptName("savegame.json", Links + 1)) << "damageX";
    std::ofstream(folder / "elsewhere") << "damaged";
    fs::create_symlink(folder / "elsewhere", folder / KeptName("savegame.json", Links + 2));
    DiskFileSystem disk(folder);
    FileStore store(disk);

    const auto began = std::chrono::steady_clock::now();
    EXPECT_EQ(store.KeepAside("savegame.json", {"damaged"}), KeptName("savegame.json", Links + 3));
    EXPECT_EQ(store.KeepAside("savegame.json", {"damaged"}), KeptName("savegame.json", Links + 3));
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(2));
    EXPECT_EQ(store.Read(KeptName("savegame.json", Links + 1)), "damageX");
    fs::remove_all(folder);
}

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

TEST(DiskFileSystem, AFolderAtATemporaryNameIsPutOutOfTheWayAndTheWriteGoesOn) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path folder = mkdtemp(root.data());
    DiskFileSystem disk(folder);
    const struct {
        std::string Name;
        bool IsEmpty;
        /// The kept name's number.
        int Kept;
    } cases[] = {
        {"savegame.json", true, 0},
        {"savegame_bkp.json", false, 1},
        {"preferences.json", false, 1},
        // The first kept name is taken already, by a folder kept before.
        {"savegame.json", false, 2},
    };
    // A damaged savegame kept before is no temporary file's, and stays as it is.
    std::ofstream(folder / "savegame_kept_1.json") << "damaged";
    fs::create_directory(folder / KeptName(TemporaryName("savegame.json"), 1));
    // An empty folder is removed rather than kept, and nothing else is left behind.
    std::set<std::string> expected{"savegame_kept_1.json", KeptName(TemporaryName("savegame.json"), 1)};
    for (const auto& [name, isEmpty, number] : cases) {
        SCOPED_TRACE(name + (isEmpty ? ", empty" : ""));
        const std::string kept = KeptName(TemporaryName(name), number);
        const fs::path temporary = folder / TemporaryName(name);
        fs::create_directory(temporary);
        if (!isEmpty) std::ofstream(temporary / "theirs.txt") << "theirs";

        WriteAtomically(disk, name, "new");
        WriteAtomically(disk, name, "newer");
        EXPECT_EQ(disk.Read(name), "newer");
        expected.insert(name);
        if (!isEmpty) expected.insert(kept);
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            found.insert(entry.path().filename());
        EXPECT_EQ(found, expected);
        if (!isEmpty) {
            EXPECT_EQ(disk.Read(kept + "/theirs.txt"), "theirs");
        }
    }
    EXPECT_EQ(disk.Read("savegame_kept_1.json"), "damaged");
    fs::remove_all(folder);
}

// A kept copy of 64 MiB on a slow folder is heard as it goes, not as one silence until it is written.
TEST(DiskFileSystem, WritesALargeFileInPiecesThatAreEachHeard) {
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::filesystem::path folder = mkdtemp(root.data());
    DiskFileSystem disk(folder);
    int heard = 0;
    HearFromFolderOnThisThread([&] { ++heard; });
    disk.Write("small", "ours");
    const int small = heard;
    heard = 0;
    disk.Write("large", std::string(4 << 20, 'x'));
    HearFromFolderOnThisThread({});
    EXPECT_GE(heard, small + 3);
    EXPECT_EQ(disk.SizeOfFile("large"), 4 << 20);
    std::filesystem::remove_all(folder);
}

std::optional<std::string> BytesIfChanged(KnownFiles& known, IFileSystem& disk, const std::string& name) {
    const std::optional<FoundFile> found = known.ReadIfChanged(disk, name);
    return found ? found->Bytes : std::nullopt;
}

TEST(KnownFiles, TellsTheGamesOwnBytesFromAnyOthersHoweverTheyCame) {
    using namespace std::chrono;
    // Within the tick of a clock that counts finer than seconds.
    const auto justNow = [] {
        return duration_cast<nanoseconds>(system_clock::now().time_since_epoch() - 15ms).count() | 1;
    };
    const struct {
        std::string_view Change;
        /// Whether the game wrote just now, rather than long ago.
        bool IsJustWritten;
        std::function<void(MemoryFileSystem& disk)> Make;
        /// What the first look after the change finds that is not the game's; from then on, nothing.
        std::optional<std::string> Stranger;
        int Reads;
    } cases[] = {
        {"untouched", false, [](MemoryFileSystem&) {}, std::nullopt, 0},
        {"touched by a sync tool", false, [](MemoryFileSystem& disk) { disk.Touch("savegame.json"); }, std::nullopt, 1},
        {"copied over", false, [](MemoryFileSystem& disk) { WriteAtomically(disk, "savegame.json", "theirs"); },
         "theirs", 1},
        {"put back byte for byte", false,
         [](MemoryFileSystem& disk) { WriteAtomically(disk, "savegame.json", "ours"); }, std::nullopt, 1},
        {"removed", false, [](MemoryFileSystem& disk) { disk.Files.erase("savegame.json"); }, std::nullopt, 0},
        // Its stamp is as the game noted it, but the game took that stamp within the clock's tick.
        {"written over in place, of the same size, just after the game wrote", true,
         [](MemoryFileSystem& disk) { disk.Files["savegame.json"] = "ourz"; }, "ourz", 1},
        {"untouched just after the game wrote", true, [](MemoryFileSystem&) {}, std::nullopt, 1},
    };
    for (const auto& [change, isJustWritten, make, stranger, reads] : cases) {
        SCOPED_TRACE(change);
        MemoryFileSystem disk;
        disk.TimeOfWritesNs = isJustWritten ? justNow() : 0;
        KnownFiles known;
        WriteAtomically(disk, "savegame.json", "ours");
        known.Note(disk, "savegame.json", KnownFiles::HashOf("ours"));
        make(disk);
        if (isJustWritten) {
            // Until the tick has passed, the file is judged by its bytes as its write replaces it, and read by nobody.
            EXPECT_FALSE(known.ReadIfChanged(disk, "savegame.json"));
            EXPECT_FALSE(known.IsAsNoted("savegame.json", disk.StampOf("savegame.json")));
            EXPECT_EQ(disk.Reads["savegame.json"], 0);
            std::this_thread::sleep_for(20ms);
        }
        EXPECT_EQ(BytesIfChanged(known, disk, "savegame.json"), stranger);
        disk.TimeOfWritesNs = 0;
        disk.Touch("unrelated");
        EXPECT_FALSE(known.ReadIfChanged(disk, "savegame.json"));
        EXPECT_EQ(disk.Reads["savegame.json"], reads);
    }
    MemoryFileSystem disk;
    KnownFiles known;
    disk.Files["preferences.json"] = "{}";
    EXPECT_EQ(BytesIfChanged(known, disk, "preferences.json"), "{}") << "One that the game never knew";
    known.NoteFound(disk, "savegame.json");
    EXPECT_FALSE(known.ReadIfChanged(disk, "savegame.json")) << "The player's, as found at start";
}

TEST(DiskFileSystem, StampsAFileAnewWhenItIsTouchedCopiedOverOrMovedThere) {
    const std::string folder = testing::TempDir() + "stamps";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    DiskFileSystem disk(folder);
    const std::filesystem::path file = folder + "/savegame.json";
    const struct {
        std::string_view Change;
        std::function<void()> Make;
        bool IsNew;
    } cases[] = {
        {"untouched", [] {}, false},
        {"read", [&] { EXPECT_EQ(disk.Read("savegame.json"), "ours"); }, false},
        {"touched",
         [&] {
             std::filesystem::last_write_time(file, std::filesystem::last_write_time(file) - std::chrono::hours(1));
         },
         true},
        // In place, of the same size, with its time set back: only the change of its status tells.
        {"copied over in place",
         [&] {
             const auto time = std::filesystem::last_write_time(file);
             std::ofstream(file, std::ios::binary) << "ourz";
             std::filesystem::last_write_time(file, time);
         },
         true},
        {"moved there", [&] { WriteAtomically(disk, "savegame.json", "ours"); }, true},
    };
    for (const auto& [change, make, isNew] : cases) {
        SCOPED_TRACE(change);
        WriteAtomically(disk, "savegame.json", "ours");
        const std::optional<FileStamp> stamp = disk.StampOf("savegame.json");
        ASSERT_TRUE(stamp);
        // The status of a file changes on a clock that may be coarse.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        make();
        EXPECT_EQ(disk.StampOf("savegame.json") != stamp, isNew);
    }
    std::filesystem::create_directory_symlink(folder, folder + "/link");
    EXPECT_EQ(disk.StampOf("link"), std::nullopt);
    EXPECT_EQ(disk.StampOf("none"), std::nullopt);
}

TEST(Encoding, RefusesWhatIsDamagedOrTooLarge) {
    const std::string text(1000, 'x');
    std::string stream = gzip::Compress(text);
    EXPECT_EQ(gzip::Decompress(base64::Decode(base64::Encode(stream)), 1000), text);
    EXPECT_THROW(gzip::Decompress(stream, 999), FormatException);
    EXPECT_THROW(gzip::Decompress(stream.substr(0, stream.size() - 1), 1000), FormatException);
    stream[stream.size() - 6] ^= 1;
    EXPECT_THROW(gzip::Decompress(stream, 1000), FormatException);
    EXPECT_EQ(base64::Encode("\xFB\xFF"), "+/8=");
    EXPECT_THROW(base64::Decode("a b!"), FormatException);
}

}  // namespace
}  // namespace homeroom::files
