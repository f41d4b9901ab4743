#include "platform/host/log_file.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_store.h"
#include "support/eventually.h"
#include "support/memory_file_system.h"

namespace homeroom::host {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::istringstream stream{std::string(text)};
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::string Text(const fs::path& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

/// What the log tells the player, from any thread.
class Terminal {
public:
    LogFile::Terminal Take() {
        return [this](std::string_view line) {
            const std::scoped_lock lock(_mutex);
            _lines.emplace_back(line);
        };
    }
    std::vector<std::string> Lines() {
        const std::scoped_lock lock(_mutex);
        return _lines;
    }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

/// A folder of its own under the tests' temporary one, removed at the end.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        _root = mkdtemp(root.data());
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { fs::remove_all(_root); }

    const fs::path& Root() const { return _root; }

private:
    fs::path _root;
};

/// A log attached, as the engine attaches it, to the log's lane of a data folder in a folder of the test's own, and
/// what it tells the terminal.
struct FolderLog {
    TemporaryFolder Temporary;
    fs::path Folder = Temporary.Root() / "data";
    Terminal Said;
    LogFile Log{false, LogFile::MostBytes, Said.Take()};
    files::DataFolder Data{Folder};
    LogFile::Attachment Attached{Log, Data.LogFiles()};
};

TEST(LogFile, NeverHoldsItsCallerAndSaysHowManyLinesItGaveUp) {
    MemoryFileSystem disk;
    std::latch held(1);
    std::latch answers(1);
    bool hasBeenHeld = false;
    // The folder stops answering at the first line, until it is let go.
    disk.BeforeOperation = [&](const std::string& name) {
        if (name != LogFile::FileName || std::exchange(hasBeenHeld, true)) return;
        held.count_down();
        answers.wait();
    };
    LogFile log(false);
    files::FileStore store(disk);
    const LogFile::Attachment attached(log, store);
    error_log::Write("first");
    EXPECT_TRUE(Eventually([&] { return held.try_wait(); })) << "The log's call did not come";

    constexpr size_t GivenUp = 75;
    const auto began = std::chrono::steady_clock::now();
    for (size_t line = 0; line < LogFile::MostWaitingLines + GivenUp; ++line) {
        error_log::Write(fmt::format("line {}", line));
    }
    info_log::Write("a note");
    EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(1));
    EXPECT_FALSE(store.FindUnfinished().IsEmpty());

    answers.count_down();
    store.Flush();
    error_log::Write("answered");
    store.Flush();
    const std::vector<std::string> lines = Lines(disk.Files[LogFile::FileName]);
    ASSERT_EQ(lines.size(), LogFile::MostWaitingLines + 3);
    EXPECT_EQ(lines[LogFile::MostWaitingLines], fmt::format("line {}", LogFile::MostWaitingLines - 1));
    EXPECT_THAT(std::vector(lines.end() - 2, lines.end()),
                ElementsAre(fmt::format("{} log lines were dropped", GivenUp + 1), "answered"));
}

// A data folder that cannot be made at start, and is made later, gets the log from then on.
TEST(LogFile, FollowsTheDataFolderOnceItIsMadeAndKeepsTheRunBefore) {
    const TemporaryFolder temporary;
    const fs::path folder = temporary.Root() / "data";
    std::ofstream(folder) << "in the way";
    {
        LogFile log(false);
        files::DataFolder data(folder);
        const LogFile::Attachment attached(log, data.LogFiles());
        ASSERT_TRUE(data.Fault());
        error_log::Write("unsaved");
        data.LogFiles().Flush();

        fs::remove(folder);
        data.Files().WriteInBackground("savegame.json", "saved");
        data.Files().Flush();
        ASSERT_TRUE(fs::exists(folder / "savegame.json"));
        error_log::Write("saved");
        data.LogFiles().Flush();
    }
    EXPECT_EQ(Text(folder / "logs" / "homeroom.log"), "1 log line was dropped\nsaved\n");
    {
        LogFile log(false);
        files::DataFolder data(folder);
        const LogFile::Attachment attached(log, data.LogFiles());
        error_log::Write("next run");
    }
    EXPECT_EQ(Text(folder / "logs" / "homeroom.previous.log"), "1 log line was dropped\nsaved\n");
    EXPECT_EQ(Text(folder / "logs" / "homeroom.log"), "next run\n");
}

// The lines of the start that come before the data folder is made, as its own, are written there once it is. The
// log of an earlier version, beside the savegames, stays as it is.
TEST(LogFile, KeepsTheStartsLinesUntilItIsAttached) {
    const TemporaryFolder temporary;
    const fs::path folder = temporary.Root();
    std::ofstream(folder / "preferences.json") << "{damaged";
    fs::create_directory(folder / "logs");
    std::ofstream(folder / "logs" / "homeroom.log") << "the run before\n";
    std::ofstream(folder / "homeroom.log") << "an earlier version's\n";
    {
        LogFile log(false);
        error_log::Write("before the folder");
        files::DataFolder data(folder);
        const LogFile::Attachment attached(log, data.LogFiles());
        data.LogFiles().Flush();
        EXPECT_THAT(Lines(Text(folder / "logs" / "homeroom.log")),
                    ElementsAre("before the folder", HasSubstr("preferences.json is damaged"),
                                "Starting without preferences.json."));
    }
    EXPECT_EQ(Text(folder / "logs" / "homeroom.previous.log"), "the run before\n");
    EXPECT_EQ(Text(folder / "homeroom.log"), "an earlier version's\n");
}

/// The folder's files, on a disk that refuses every rename, as a read-only one does.
class WithoutRenames final : public files::IFileSystem {
public:
    explicit WithoutRenames(const fs::path& folder) : _disk(folder) {}

    std::optional<std::string> Read(const std::string& name) override { return _disk.Read(name); }
    bool Exists(const std::string& name) override { return _disk.Exists(name); }
    std::optional<uint64_t> SizeOfFile(const std::string& name) override { return _disk.SizeOfFile(name); }
    std::optional<files::FileStamp> StampOf(const std::string& name) override { return _disk.StampOf(name); }
    void Write(const std::string& name, std::string_view bytes) override { _disk.Write(name, bytes); }
    void Append(const std::string& name, std::string_view bytes) override { _disk.Append(name, bytes); }
    void Rename(const std::string&, const std::string& to) override {
        throw files::FileException("Could not replace " + to + ": Read-only file system");
    }
    void SyncFolder() override { _disk.SyncFolder(); }
    void Remove(const std::string& name) override { _disk.Remove(name); }

private:
    files::DiskFileSystem _disk;
};

struct Planted {
    std::string_view Name;
    /// Puts something at homeroom.log in the folder, and answers the file whose bytes it shares.
    fs::path (*Plant)(const fs::path& folder, const fs::path& outside);
    bool IsReadOnly = false;
    std::string_view Told;
};

// A link at homeroom.log, whose rotation fails, is never written through: the file that it leads to stays as it is,
// and the terminal says why, once.
TEST(LogFile, NeverWritesThroughALinkAndSaysSoOnce) {
    const auto linkToSavegame = [](const fs::path& folder, const fs::path&) {
        fs::create_symlink("savegame.json", folder / "homeroom.log");
        return folder / "savegame.json";
    };
    const auto linkOutside = [](const fs::path& folder, const fs::path& outside) {
        fs::create_symlink(outside, folder / "homeroom.log");
        return outside;
    };
    const auto hardLink = [](const fs::path& folder, const fs::path&) {
        fs::create_hard_link(folder / "savegame.json", folder / "homeroom.log");
        return folder / "savegame.json";
    };
    const Planted cases[] = {
        {"a link to the savegame", linkToSavegame, false, "it is a link"},
        {"a link outside the folder", linkOutside, false, "it is a link"},
        {"a hard link to the savegame", hardLink, false, "it shares its bytes with another file"},
        {"a link outside a read-only folder", linkOutside, true, "it is a link"},
    };
    for (const Planted& planted : cases) {
        SCOPED_TRACE(planted.Name);
        const TemporaryFolder temporary;
        const fs::path folder = temporary.Root() / "data";
        const fs::path outside = temporary.Root() / "elsewhere.txt";
        fs::create_directories(folder / "homeroom.previous.log" / "not empty");
        std::ofstream(folder / "savegame.json") << "the school";
        std::ofstream(outside) << "someone's file";
        const fs::path target = planted.Plant(folder, outside);
        const std::string before = Text(target);

        Terminal terminal;
        LogFile log(true, LogFile::MostBytes, terminal.Take());
        files::DiskFileSystem disk(folder.string());
        WithoutRenames readOnly(folder);
        files::FileStore store(planted.IsReadOnly ? static_cast<files::IFileSystem&>(readOnly) : disk);
        const LogFile::Attachment attached(log, store);
        error_log::Write("an error");
        store.Flush();
        error_log::Write("another");
        store.Flush();

        EXPECT_EQ(Text(target), before);
        EXPECT_TRUE(fs::is_symlink(folder / "homeroom.log") || fs::equivalent(folder / "homeroom.log", target));
        EXPECT_THAT(terminal.Lines(), ElementsAre("an error",
                                                  AllOf(HasSubstr("homeroom.log"), HasSubstr(planted.Told),
                                                        HasSubstr("not written there")),
                                                  "another"));
    }
}

// A data folder made again in play that holds a link at the log's folder or at homeroom.log in it gets no line
// through it.
TEST(LogFile, NeverWritesThroughALinkInAFolderMadeAgain) {
    const struct {
        std::string_view Name;
        fs::path Link;
        fs::path Target;
    } cases[] = {
        {"a link at the log", "logs/homeroom.log", "elsewhere.txt"},
        {"a link at the log's folder", "logs", "elsewhere"},
    };
    for (const auto& [name, link, target] : cases) {
        SCOPED_TRACE(name);
        FolderLog logged;
        const fs::path& folder = logged.Folder;
        files::DataFolder& data = logged.Data;
        const fs::path outside = logged.Temporary.Root() / "elsewhere";
        fs::create_directory(outside);
        std::ofstream(outside / "homeroom.log") << "someone's file";
        std::ofstream(logged.Temporary.Root() / "elsewhere.txt") << "someone's file";
        error_log::Write("in the first folder");
        data.LogFiles().Flush();
        ASSERT_EQ(Text(folder / "logs" / "homeroom.log"), "in the first folder\n");

        fs::remove_all(folder);
        fs::create_directories((folder / link).parent_path());
        fs::create_symlink(logged.Temporary.Root() / target, folder / link);
        data.Files().Write("savegame.json", "saved");
        error_log::Write("in the folder made again");
        data.LogFiles().Flush();

        EXPECT_EQ(Text(outside / "homeroom.log"), "someone's file");
        EXPECT_EQ(Text(logged.Temporary.Root() / "elsewhere.txt"), "someone's file");
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 1);
        EXPECT_THAT(logged.Said.Lines(), ElementsAre(HasSubstr("it is a link")));
    }
}

// A folder that holds the log's file alone, as a sync client that holds the one file it uploads, a FUSE server that
// holds its one name, or a bad sector under it: the log has a lane and a folder of its own, so the savegame and the
// preferences are written on, and a wait for the log gives up on the log alone. The look-up of its name is held here,
// and held as the kernel holds it, with every other call into the same folder behind it, for it holds that folder's
// lock.
TEST(LogFile, AFolderThatHoldsTheLogHoldsNoSave) {
    using namespace std::chrono_literals;
    const TemporaryFolder temporary;
    const fs::path folder = temporary.Root() / "data";
    std::atomic<bool> isArmed = false;
    std::atomic<std::thread::id> logLane;
    std::mutex mutex;
    std::string heldIn;
    std::latch held(1);
    std::latch answers(1);
    LogFile log(false);
    files::DataFolder data(folder, 300ms, [&](const std::string& in) {
        if (!isArmed) return;
        if (std::this_thread::get_id() == logLane.load()) {
            {
                const std::scoped_lock lock(mutex);
                heldIn = in;
            }
            held.count_down();
            answers.wait();
            return;
        }
        {
            const std::scoped_lock lock(mutex);
            if (heldIn != in) return;
        }
        answers.wait();
    });
    const LogFile::Attachment attached(log, data.LogFiles());
    error_log::Write("answered");
    data.LogFiles().Flush();
    data.LogFiles().RunAndWait([&](files::IFileSystem&) { logLane = std::this_thread::get_id(); });
    isArmed = true;
    error_log::Write("held");
    EXPECT_TRUE(Eventually([&] { return held.try_wait(); })) << "The log's call did not come";

    EXPECT_NO_THROW(data.Files().Write("savegame.json", "saved"));
    data.Preferences().SetString("Consent", "given");
    data.Preferences().Save();
    EXPECT_TRUE(data.Files().Flush());
    EXPECT_EQ(Text(folder / "savegame.json"), "saved");
    EXPECT_THAT(Text(folder / "preferences.json"), HasSubstr("given"));
    EXPECT_FALSE(data.LogFiles().Flush());
    EXPECT_THAT(data.LogFiles().FindUnfinished().Names, ElementsAre(LogFile::FileName));

    isArmed = false;
    answers.count_down();
    ASSERT_TRUE(Eventually([&] { return data.LogFiles().FindUnfinished().IsEmpty(); }));
    EXPECT_EQ(Text(folder / "logs" / "homeroom.log"), "answered\nheld\n");
}

// A folder made at homeroom.previous.log in play keeps the log from moving itself aside: it begins again in its own
// place with the newest lines that it held, within its cap, and says how many went.
TEST(LogFile, KeepsTheNewestLinesWithinItsCapWhenItCannotMoveItselfAside) {
    constexpr size_t Cap = 400;
    const TemporaryFolder temporary;
    const fs::path folder = temporary.Root() / "data";
    LogFile log(false, Cap);
    files::DataFolder data(folder);
    const LogFile::Attachment attached(log, data.LogFiles());
    std::vector<std::string> errors;
    for (int line = 0; line < 200; ++line) {
        errors.push_back(fmt::format("error {}", line));
        error_log::Write(errors.back());
        if (line % 10 == 9) data.LogFiles().Flush();
        if (line == 9) fs::create_directories(folder / "logs" / "homeroom.previous.log" / "not empty");
    }
    data.LogFiles().Flush();

    const std::string latest = Text(folder / "logs" / "homeroom.log");
    EXPECT_LE(latest.size(), Cap);
    std::vector<std::string> kept = Lines(latest);
    ASSERT_GT(kept.size(), Cap / 2 / 10);
    EXPECT_THAT(kept.front(), testing::MatchesRegex("[0-9]+ log lines were dropped"));
    kept.erase(kept.begin());
    EXPECT_EQ(kept, std::vector(errors.end() - kept.size(), errors.end()));
}

// Whatever keeps the log from its file, planted there in play, is said on the terminal once; once the file can be
// written again, the log says how many lines it could not keep.
TEST(LogFile, SaysOnceWhatKeepsItFromItsFile) {
    const struct {
        std::string_view Name;
        void (*Plant)(const fs::path& log);
        std::string_view Told;
    } cases[] = {
        {"a pipe", [](const fs::path& log) { mkfifo(log.c_str(), 0600); }, "No such device or address"},
        {"a folder", [](const fs::path& log) { fs::create_directory(log); }, "Is a directory"},
    };
    for (const auto& [name, plant, told] : cases) {
        SCOPED_TRACE(name);
        FolderLog logged;
        const fs::path& folder = logged.Folder;
        files::DataFolder& data = logged.Data;
        error_log::Write("first");
        data.LogFiles().Flush();
        fs::remove(folder / "logs" / "homeroom.log");
        plant(folder / "logs" / "homeroom.log");
        error_log::Write("lost");
        data.LogFiles().Flush();
        error_log::Write("lost too");
        data.LogFiles().Flush();
        EXPECT_THAT(logged.Said.Lines(), ElementsAre(AllOf(HasSubstr("homeroom.log"), HasSubstr(told),
                                                           HasSubstr("so the game's log is not written there"))));

        fs::remove(folder / "logs" / "homeroom.log");
        error_log::Write("back");
        data.LogFiles().Flush();
        EXPECT_EQ(Text(folder / "logs" / "homeroom.log"), "2 log lines were dropped\nback\n");
        EXPECT_EQ(logged.Said.Lines().size(), 1);
    }
}

// Past its cap the log goes on with a new file, so that it holds the latest lines, and every error reaches the
// terminal.
TEST(LogFile, KeepsTheLatestLinesWithinItsCapAndEchoesEveryError) {
    constexpr size_t Cap = 400;
    MemoryFileSystem disk;
    disk.Files[LogFile::FileName] = "the run before\n";
    Terminal terminal;
    LogFile log(true, Cap, terminal.Take());
    files::FileStore store(disk);
    const LogFile::Attachment attached(log, store);
    std::vector<std::string> errors;
    for (int line = 0; line < 200; ++line) {
        errors.push_back(fmt::format("error {}", line));
        error_log::Write(errors.back());
        if (line % 10 == 9) store.Flush();
    }
    store.Flush();
    EXPECT_EQ(terminal.Lines(), errors);
    const std::string& latest = disk.Files[LogFile::FileName];
    const std::string& previous = disk.Files[LogFile::PreviousFileName];
    EXPECT_LE(latest.size(), Cap);
    EXPECT_LE(previous.size(), Cap);
    // The two files hold the latest lines, in order, and fill most of their room.
    const std::vector<std::string> kept = Lines(previous + latest);
    ASSERT_GT(kept.size(), Cap / 10);
    EXPECT_EQ(kept, std::vector(errors.end() - kept.size(), errors.end()));

    // More than the cap holds at once keeps the newest, and says how many went.
    log.Detach();
    for (int line = 0; line < 100; ++line) {
        error_log::Write(fmt::format("burst {}", line));
    }
    log.Attach(store);
    store.Flush();
    const std::vector<std::string> burst = Lines(disk.Files[LogFile::FileName]);
    EXPECT_LE(disk.Files[LogFile::FileName].size(), Cap);
    EXPECT_THAT(burst.front(), testing::MatchesRegex("[0-9]+ log lines were dropped"));
    EXPECT_EQ(burst.back(), "burst 99");
    EXPECT_EQ(burst.size() - 1 + std::stoul(burst.front()), 100);
}

// Qt writes its warnings from threads of its own; listeners come and go meanwhile, and one may write a line itself.
TEST(LogFile, TakesLinesFromAnyThreadWhileListenersComeAndGo) {
    MemoryFileSystem disk;
    LogFile log(false);
    files::FileStore store(disk);
    const LogFile::Attachment attached(log, store);
    const error_log::Listener answering([](std::string_view line) {
        if (line.starts_with("ping")) error_log::Write("pong");
    });

    constexpr int Threads = 4;
    constexpr int LinesEach = 150;
    std::atomic<bool> isWriting = true;
    std::vector<std::thread> writers;
    for (int thread = 0; thread < Threads; ++thread) {
        writers.emplace_back([thread] {
            for (int line = 0; line < LinesEach; ++line) {
                error_log::Write(fmt::format("{} {} {}", line % 10 == 0 ? "ping" : "line", thread, line));
            }
        });
    }
    std::atomic<int> heardAfterEnd = 0;
    std::thread comings([&] {
        while (isWriting) {
            auto ended = std::make_shared<std::atomic<bool>>(false);
            {
                const error_log::Listener passing([ended, &heardAfterEnd](std::string_view) {
                    if (*ended) ++heardAfterEnd;
                });
                std::this_thread::yield();
            }
            *ended = true;
        }
    });
    for (std::thread& writer : writers)
        writer.join();
    isWriting = false;
    comings.join();
    store.Flush();

    EXPECT_EQ(heardAfterEnd, 0);
    const std::vector<std::string> lines = Lines(disk.Files[LogFile::FileName]);
    const std::multiset<std::string> written(lines.begin(), lines.end());
    EXPECT_EQ(written.count("pong"), Threads * LinesEach / 10);
    EXPECT_EQ(lines.size(), Threads * LinesEach * 11 / 10);
    for (int thread = 0; thread < Threads; ++thread) {
        EXPECT_EQ(written.count(fmt::format("line {} {}", thread, LinesEach - 1)), 1);
    }
}

// The operation by which the log writes: a plain file of the player's own, never through a link, in a folder that is
// there.
TEST(DiskFileSystem, AppendsOnlyToAPlainFileOfItsOwnInAFolderThatIsThere) {
    const TemporaryFolder temporary;
    const fs::path folder = temporary.Root() / "data";
    files::DiskFileSystem disk(folder.string());
    EXPECT_THROW(disk.Append("log", "lost"), files::FileException);
    EXPECT_FALSE(fs::exists(folder));

    fs::create_directory(folder);
    disk.Append("log", "one\n");
    disk.Append("log", "two\n");
    EXPECT_EQ(Text(folder / "log"), "one\ntwo\n");
    struct stat status{};
    ASSERT_EQ(stat((folder / "log").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600);

    fs::create_directory(folder / "a folder");
    EXPECT_THROW(disk.Append("a folder", "lost"), files::FileException);
    fs::create_symlink("log", folder / "a link");
    EXPECT_THROW(disk.Append("a link", "lost"), files::FileIsALinkException);
    fs::create_symlink("nothing", folder / "a link to nothing");
    EXPECT_THROW(disk.Append("a link to nothing", "lost"), files::FileIsALinkException);
    EXPECT_FALSE(fs::exists(folder / "nothing"));
    fs::create_hard_link(folder / "log", folder / "a hard link");
    EXPECT_THROW(disk.Append("a hard link", "lost"), files::FileIsALinkException);
    EXPECT_EQ(Text(folder / "log"), "one\ntwo\n");
}

}  // namespace
}  // namespace homeroom::host
