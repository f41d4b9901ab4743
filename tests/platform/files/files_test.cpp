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
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/files/data_folder.h"
#include "platform/files/encoding.h"
#include "support/eventually.h"
#include "support/helper_process.h"
#include "support/memory_file_system.h"

namespace homeroom::files {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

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

/// A store over a folder whose every call takes a third of `pause`: three writes, flushed by `flush`, take longer than
/// three pauses and all land, for a folder that answers within each pause is never given up on.
template <class Flush>
void ExpectASlowFolderWaitedFor(std::chrono::milliseconds pause, std::chrono::milliseconds limit, Flush&& flush) {
    MemoryFileSystem slow;
    slow.BeforeOperation = [&](const std::string&) { std::this_thread::sleep_for(pause / 3); };
    FileStore patient(slow, limit);
    for (const char* name : {"savegame.json", "savegame_bkp.json", "preferences.json"})
        patient.WriteInBackground(name, "played");
    EXPECT_GT(Timed([&] { EXPECT_TRUE(flush(patient)); }), 3 * pause);
    EXPECT_EQ(patient.Read("preferences.json"), "played");
}

TEST(FileStore, WaitsForAFolderThatAnswersHoweverSlowlyAndGivesUpOnlyOnSilence) {
    using namespace std::chrono_literals;
    constexpr auto Silence = 300ms;
    // A slow machine may take a little longer than the limit to wake the caller, but nothing like its double.
    constexpr auto Slack = 200ms;

    // Each call answers within the limit, and so everything waits: a flush of far longer than the limit is done.
    ExpectASlowFolderWaitedFor(Silence, Silence, [](FileStore& store) { return store.Flush(); });

    HeldFolder folder;
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    std::vector<std::string> reports;
    FileStore store(folder.Disk, Silence);
    EXPECT_FALSE(store.IsSilent());
    store.WriteInBackground("savegame.json", "played");
    EXPECT_FALSE(store.IsSilent());
    // A write that its caller waits for gives up on the silence, and stays queued.
    EXPECT_LT(Timed([&] { EXPECT_THROW(store.Write("ledger.json", "bought"), FilesNotAnsweringException); }),
              Silence + Slack);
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

// A wait that may hold its caller a moment only, as the end's for the log: it gives up on the moment's silence,
// however long the store's own limit, and counts it from its own beginning where the folder fell silent long before;
// a folder that answers within each moment gets everything, however long that takes.
TEST(FileStore, AFlushWithinAMomentGivesUpOnlyOnThatMomentsSilence) {
    using namespace std::chrono_literals;
    constexpr auto Moment = 300ms;
    constexpr auto Slack = 200ms;
    constexpr auto Limit = 60s;

    ExpectASlowFolderWaitedFor(Moment, Limit, [&](FileStore& store) { return store.FlushWithin(Moment); });

    HeldFolder folder;
    FileStore store(folder.Disk, Limit);
    store.WriteInBackground("homeroom.log", "line");
    // Silent for longer than the moment before the wait begins.
    std::this_thread::sleep_for(2 * Moment);
    const auto waited = Timed([&] { EXPECT_FALSE(store.FlushWithin(Moment)); });
    EXPECT_GE(waited, Moment);
    EXPECT_LT(waited, Moment + Slack);
    EXPECT_THAT(store.FindUnfinished().Names, ElementsAre("homeroom.log"));
    folder.LetGo();
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(folder.Disk.Files["homeroom.log"], "line");
}

// A change that play makes waits for nothing, however the folder answers: a removal is queued as a write of its file
// is, takes the place of one that has not begun, and a later write takes its place. What waits for it runs as it
// reports.
TEST(FileStore, QueuesARemovalAsAWriteOfItsFile) {
    HeldFolder folder;
    folder.Disk.Files = {{"events.jsonl", "sent"}, {"store.json", "old"}};
    FileStore store(folder.Disk);
    std::vector<std::string> reports;
    const auto report = [&](std::string what) { return [&reports, what] { reports.push_back(what); }; };
    const auto fail = [&](std::string what) { return [&reports, what](const Error&) { reports.push_back(what); }; };
    // It holds the writer in its first call: everything after it has not begun.
    store.WriteInBackground("first", "held");
    store.WriteInBackground("events.jsonl", "sent again", fail("events.jsonl write failed"),
                            report("events.jsonl written"));
    store.RemoveInBackground("events.jsonl", fail("events.jsonl removal failed"), report("events.jsonl removed"));
    store.RemoveInBackground("store.json", fail("store.json removal failed"), report("store.json removed"));
    store.WriteInBackground("store.json", "bought", fail("store.json write failed"), report("store.json written"));
    store.RemoveInBackground("missing.json", fail("missing.json removal failed"), report("missing.json removed"));
    EXPECT_THAT(store.FindUnfinished().Names, ElementsAre("first", "events.jsonl", "store.json", "missing.json"));
    store.ReportFailures();
    EXPECT_THAT(reports, testing::IsEmpty());

    folder.LetGo();
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(reports, ElementsAre("events.jsonl removed", "store.json written", "missing.json removed"));
    EXPECT_FALSE(folder.Disk.Files.contains("events.jsonl"));
    EXPECT_EQ(folder.Disk.Files["store.json"], "bought");

    // A removal that fails is told as a write's failure is, and its file's latest change is one that failed.
    folder.Disk.FailOperation(1);
    store.RemoveInBackground("store.json");
    std::vector<std::string> errors;
    const error_log::Listener listener([&](std::string_view line) { errors.emplace_back(line); });
    EXPECT_TRUE(store.Flush());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("The disk failed.")));
    const std::vector<FileStore::FailedWrite> failed = store.FindFailed();
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].Name, "store.json");
    EXPECT_TRUE(failed[0].LastWritten);
}

// One call of the files may make several system calls, each of which comes back within the silence limit, and all of
// them together far later: each that comes back is a sign of life, and nothing is given up.
TEST(FileStore, HearsEachSystemCallOfOneCallOfTheFiles) {
    using namespace std::chrono_literals;
    constexpr auto Silence = 300ms;
    MemoryFileSystem disk;
    disk.BeforeOperation = [&](const std::string& name) {
        // The write's own temporary file, whose name is this run's.
        if (name != TemporaryName("savegame.json")) return;
        for (int call = 0; call < 4; ++call) {
            std::this_thread::sleep_for(Silence / 3);
            HeardFromFolder();
        }
    };
    FileStore store(disk, Silence);
    const auto started = std::chrono::steady_clock::now();
    store.WriteInBackground("savegame.json", "played");
    EXPECT_TRUE(store.Flush());
    // The write was as slow as the silence limit and more, and still heard.
    EXPECT_GE(std::chrono::steady_clock::now() - started, Silence);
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
// so that a wait behind it hears the folder's silence; also where it is set on a writer that waits already, as after
// the data folder's start, and no other work ever comes.
TEST(FileStore, RunsTheWorkWhileIdleOnlyWhenItHasHadNothingToDoForItsTime) {
    using namespace std::chrono_literals;
    MemoryFileSystem disk;
    FileStore store(disk);
    store.RunAndWait([](IFileSystem&) {});
    std::this_thread::sleep_for(10ms);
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

// A move to a kept name never writes over what came to that name: a file, an empty folder, even a link to nothing.
TEST(DiskFileSystem, MovesAFileOnlyToANameThatNothingHolds) {
    namespace fs = std::filesystem;
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const fs::path folder = mkdtemp(root.data());
    DiskFileSystem disk(folder);
    std::ofstream(folder / "file") << "theirs";
    fs::create_directory(folder / "empty folder");
    fs::create_symlink("nothing", folder / "link");
    for (const std::string taken : {"file", "empty folder", "link"}) {
        SCOPED_TRACE(taken);
        disk.Write("moving", "ours");
        EXPECT_FALSE(disk.RenameIfFree("moving", taken));
        EXPECT_EQ(disk.Read("moving"), "ours");
    }
    EXPECT_TRUE(disk.RenameIfFree("moving", "free"));
    EXPECT_EQ(disk.Read("free"), "ours");
    EXPECT_FALSE(disk.Exists("moving"));
    EXPECT_EQ(disk.Read("file"), "theirs");
    EXPECT_TRUE(fs::is_directory(folder / "empty folder"));
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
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

// Two runs on one folder, as on two machines sharing a home: each writes its own temporary file, and so every rename
// puts a whole file in place.
TEST(WriteAtomically, TwoRunsWritingOneFileNeverRenameEachOthersTemporaryFile) {
    // The other run is this test again in a process of its own, which writes into this one's folder.
    const std::optional<std::string> helping = HelpersArgument();
    std::string root = testing::TempDir() + "homeroom-XXXXXX";
    const std::string folder = helping ? *helping : mkdtemp(root.data());
    const std::string mine(256 << 10, 'm');
    const std::string theirs(256 << 10, 't');
    constexpr int Writes = 100;
    const auto write = [&](const std::string& bytes) {
        DiskFileSystem disk(folder);
        int failures = 0;
        for (int write = 0; write < Writes; ++write) {
            try {
                WriteAtomically(disk, "savegame.json", bytes);
                const std::optional<std::string> found = disk.Read("savegame.json");
                if (found != mine && found != theirs) ++failures;
            } catch (const FileException&) {
                ++failures;
            }
        }
        return failures;
    };
    if (helping) {
        HelperSays('w');
        _exit(write(theirs) == 0 ? 0 : 1);
    }
    HelperProcess other(folder);
    // Both begin together.
    ASSERT_EQ(other.Hear(), 'w');
    EXPECT_EQ(write(mine), 0);
    EXPECT_EQ(other.Wait(std::chrono::seconds(60)), 0);
    std::filesystem::remove_all(folder);
}
}  // namespace
}  // namespace homeroom::files
