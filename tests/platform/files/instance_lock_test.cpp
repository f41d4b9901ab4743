#include "platform/files/instance_lock.h"

#include <filesystem>
#include <fstream>
#include <latch>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/file_system.h"
#include "support/helper_process.h"
#include "support/other_machine.h"

namespace homeroom::files {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::map<std::string, std::string> WordsIn(const fs::path& file) {
    std::map<std::string, std::string> words;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (const size_t space = line.find(' '); space != std::string::npos)
            words[line.substr(0, space)] = line.substr(space + 1);
    }
    return words;
}

/// The words by which a run on this machine names the machine and its start in its lock file, whatever the system
/// has to tell them (a root made for a build may have no machine id).
std::map<std::string, std::string> ThisMachinesWords(const std::string& folder) {
    fs::create_directories(folder);
    InstanceLock lock(folder);
    lock.Take();
    std::map<std::string, std::string> words = WordsIn(fs::path(folder) / InstanceLock::FileName);
    lock.Releaser()();
    return words;
}

int64_t SecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

/// A process that has ended.
pid_t Ended() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

/// A process that a kill has ended and whose parent has not heard of it yet, and when it started, in the system's
/// ticks: to be waited for by the caller.
std::pair<pid_t, std::string> Unheard() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    siginfo_t info{};
    waitid(P_PID, child, &info, WEXITED | WNOWAIT);
    std::ifstream file(fmt::format("/proc/{}/stat", child));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    std::istringstream fields(text.substr(text.rfind(')') + 1));
    std::string started;
    for (int field = 0; field < 20; ++field)
        fields >> started;
    return {child, started};
}

/// Runs the work as a player who is not the root, on a thread of its own: the tests run as root, who may open any
/// file and rename it in any folder.
void AsThePlayer(const std::function<void()>& work) {
    if (geteuid() != 0) return work();
    std::thread([&] {
        // Only this thread's, and with it the root's power over files.
        setfsgid(65534);
        setfsuid(65534);
        work();
    }).join();
}

class InstanceLockTest : public testing::Test {
protected:
    InstanceLockTest() {
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        _root = mkdtemp(root.data());
        fs::permissions(_root, fs::perms::owner_all | fs::perms::others_exec);
    }
    ~InstanceLockTest() override { fs::remove_all(_root); }

    std::string Folder() const { return _root / "data"; }
    fs::path LockFile() const { return fs::path(Folder()) / InstanceLock::FileName; }
    void LeaveLockFile(const std::string& words) {
        fs::create_directories(Folder());
        fs::remove_all(LockFile());
        std::ofstream(LockFile()) << words;
    }

private:
    fs::path _root;
};

// The first run holds the folder through its lock file, which a second run sees whatever its own locks tell it, as
// a run on another machine sharing the home does; once the first has ended, the second is let in at once.
TEST_F(InstanceLockTest, RefusesASecondRunThatSeesNoOtherClientsLocks) {
    // The first run is this test again in a process of its own, on this one's folder; it ends once told to.
    if (const std::optional<std::string> folder = HelpersArgument()) {
        std::filesystem::remove_all(std::filesystem::path(Folder()).parent_path());
        InstanceLock lock(*folder);
        const bool isHeld = !lock.Take() && lock.IsHeld();
        HelperSays(isHeld ? 'y' : 'n');
        char end = 0;
        (void)!read(STDIN_FILENO, &end, 1);
        lock.Releaser()();
        _exit(0);
    }
    HelperProcess first(Folder());
    ASSERT_EQ(first.Hear(), 'y');
    EXPECT_THROW(InstanceLock(Folder(), OtherMachine("lab-2")).Take(), FolderInUseException);
    first.EndInput();
    ASSERT_EQ(first.Wait(), 0);

    InstanceLock second(Folder(), OtherMachine("lab-2"));
    EXPECT_NO_THROW(second.Take());
    EXPECT_TRUE(second.IsHeld());
}

// Two mounts of one network folder on one machine keep their record locks apart, and so do the folder's: a game of this
// machine that is running, named in the words, holds the folder all the same, and once it is killed the next start is
// let in at once.
TEST_F(InstanceLockTest, AGameOfThisMachineHoldsTheFolderWhateverLocksThatAreNotSharedSay) {
    if (const std::optional<std::string> folder = HelpersArgument()) {
        std::filesystem::remove_all(std::filesystem::path(Folder()).parent_path());
        InstanceLock lock(*folder, {.Lock = LocksOfItsOwn});
        HelperSays(!lock.Take() && lock.IsHeld() ? 'y' : 'n');
        char end = 0;
        (void)!read(STDIN_FILENO, &end, 1);
        // As a kill leaves it: the lock file and its words stay.
        _exit(0);
    }
    HelperProcess first(Folder());
    ASSERT_EQ(first.Hear(), 'y');
    for (const bool isNumberedByPath : {false, true}) {
        InstanceLock second(Folder(), isNumberedByPath ? NumberedByPath({.Lock = LocksOfItsOwn})
                                                       : InstanceLock::Ground{.Lock = LocksOfItsOwn});
        EXPECT_THROW(second.Take(), FolderInUseException);
        EXPECT_FALSE(second.IsHeld());
        EXPECT_FALSE(second.IsWatching());
        ASSERT_TRUE(second.Refuser());
        EXPECT_EQ(second.Refuser()->Host, "");
    }
    first.EndInput();
    ASSERT_EQ(first.Wait(), 0);
    EXPECT_TRUE(fs::exists(LockFile()));

    InstanceLock next(Folder(), {.Lock = LocksOfItsOwn});
    EXPECT_NO_THROW(next.Take());
    EXPECT_TRUE(next.IsHeld());
    EXPECT_EQ(WordsIn(LockFile()).at("process"), std::to_string(getpid()));
}

// What a lock file left behind says decides, with what this machine can tell by itself: a run of this machine is over
// once the system's locks are free, whatever its words say; another machine's keeps this run out, and is watched.
TEST_F(InstanceLockTest, JudgesALockFileLeftBehindByWhatThisMachineCanTell) {
    const std::map<std::string, std::string> ours = ThisMachinesWords(Folder() + "-ours");
    const std::string machine = ours.at("machine");
    const std::string boot = ours.at("boot");
    const int64_t now = SecondsNow();
    const auto words = [](std::string_view machine, std::string_view boot, int64_t process, int64_t time) {
        return fmt::format("machine {}\nboot {}\nhost lab-7\nprocess {}\nrun 0123456789abcdef\nmark 1\ntime {}\n",
                           machine, boot, process, time);
    };
    const auto cut = [](std::string text, size_t bytes) { return text.substr(0, text.size() - bytes); };
    const auto [unheard, unheardStarted] = Unheard();
    enum class Outcome { Taken, Waits, Refused };
    const struct {
        std::string_view Case;
        std::string Words;
        Outcome Expected;
    } cases[] = {
        {"this machine's, of a run killed a moment ago", words(machine, boot, Ended(), now), Outcome::Taken},
        {"this machine's, from before it last started", words(machine, "another start", getppid(), now),
         Outcome::Taken},
        {"this machine's, naming a live process that is no game", words(machine, boot, getppid(), now), Outcome::Taken},
        {"this machine's, of a run killed a moment ago whose parent has not heard of it yet",
         words(machine, boot, unheard, now) + "started " + unheardStarted + "\n", Outcome::Taken},
        {"this machine's, naming a live process that started after it, its number taken again",
         words(machine, boot, getppid(), now) + "started 1\n", Outcome::Taken},
        {"empty, as a kill between its make and its words leaves it", "", Outcome::Taken},
        {"of the game before, naming this machine's id as it is", words(InstanceLock::ThisMachine().Id, boot, 1, now),
         Outcome::Taken},
        // Whose process cannot be looked at from here: waited out as another machine's.
        {"this machine's, of a container with a space of processes of its own",
         words(machine, boot, getppid(), now) + "processes pid:[1]\n", Outcome::Waits},
        {"another machine's, fresh", words("another machine", "its start", 4242, now - 20), Outcome::Waits},
        {"another machine's, its time long past", words("another machine", "its start", 4242, now - 3600),
         Outcome::Waits},
        {"another machine's, its time ahead", words("another machine", "its start", 4242, now + 600), Outcome::Waits},
        {"words that cannot be read", "machine", Outcome::Waits},
        // As a network client reads them while it still holds the size of an earlier, shorter lock file.
        {"another machine's, read cut short within its time", cut(words("another machine", "its start", 4242, now), 5),
         Outcome::Waits},
    };
    for (const auto& [name, lockWords, expected] : cases) {
        SCOPED_TRACE(name);
        LeaveLockFile(lockWords);
        InstanceLock lock(Folder());
        if (expected == Outcome::Taken) {
            EXPECT_NO_THROW(lock.Take());
            EXPECT_TRUE(lock.IsHeld());
            EXPECT_EQ(WordsIn(LockFile())["machine"], machine);
            continue;
        }
        EXPECT_THROW(lock.Take(), FolderInUseException);
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_TRUE(lock.IsWatching());
        ASSERT_TRUE(lock.Refuser());
        EXPECT_FALSE(lock.Refuser()->Host.empty());
        EXPECT_EQ(lock.Refuser()->Unmarked, 0s);
        EXPECT_FALSE(lock.Refuser()->IsThere);
        EXPECT_EQ(lock.Refuser()->IsUnnamed, lockWords.find("host ") == std::string::npos);
        EXPECT_EQ(fs::file_size(LockFile()), lockWords.size());
    }
    waitpid(unheard, nullptr, 0);
    // A game of this machine that is running holds the system's locks, and keeps this run out for good.
    {
        InstanceLock running(Folder());
        fs::remove(LockFile());
        ASSERT_FALSE(running.Take());
        InstanceLock lock(Folder());
        EXPECT_THROW(lock.Take(), FolderInUseException);
        EXPECT_FALSE(lock.IsWatching());
        ASSERT_TRUE(lock.Refuser());
        EXPECT_EQ(lock.Refuser()->Host, "");
        EXPECT_TRUE(lock.Refuser()->IsThere);
        EXPECT_FALSE(lock.Watch());
        running.Releaser()();
    }
    // The refusal names the other machine, and keeps the shape of the one on this machine.
    LeaveLockFile(words("another machine", "its start", 4242, now));
    try {
        InstanceLock(Folder()).Take();
        ADD_FAILURE();
    } catch (const FolderInUseException& refusal) {
        EXPECT_EQ(refusal.Message(),
                  fmt::format("Homeroom is already running with the data folder {}, on lab-7.", Folder()));
    }
}

// The words name the machine and its start by hashes of their ids, which are meant to stay on the machine, and the
// host by its name, for the player; they are never without a run, and change at every mark.
TEST_F(InstanceLockTest, NamesTheMachineByAHashOfItsIdAndMarksByWritingItsWordsAnew) {
    TestClock clock;
    InstanceLock lock(Folder(), {.Now = clock.Now()});
    ASSERT_FALSE(lock.Take());
    const std::map<std::string, std::string> words = WordsIn(LockFile());
    const InstanceLock::Machine& machine = InstanceLock::ThisMachine();
    EXPECT_EQ(words.at("host"), machine.Host);
    EXPECT_EQ(words.at("machine").size(), 32);
    EXPECT_NE(words.at("machine"), machine.Id);
    EXPECT_NE(words.at("boot"), machine.Boot);
    EXPECT_EQ(words.at("process"), std::to_string(getpid()));
    const auto before = fs::status(LockFile());
    struct stat first{};
    ASSERT_EQ(stat(LockFile().c_str(), &first), 0);

    lock.KeepFresh();
    EXPECT_EQ(WordsIn(LockFile()), words);
    clock.Pass(InstanceLock::RefreshEvery);
    lock.KeepFresh();
    struct stat marked{};
    ASSERT_EQ(stat(LockFile().c_str(), &marked), 0);
    EXPECT_NE(marked.st_ino, first.st_ino);
    EXPECT_EQ(WordsIn(LockFile()).at("run"), words.at("run"));
    EXPECT_NE(WordsIn(LockFile()).at("mark"), words.at("mark"));
    // Nothing else of the lock's is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), {}), 1);
    lock.Releaser()();
    EXPECT_FALSE(fs::exists(LockFile()));
}

// Another machine's lock is over once its words have stayed as they are through five minutes of this run's own
// watching: a time in them ten minutes ahead or behind takes no running game's folder and makes no dead one's wait.
TEST_F(InstanceLockTest, WaitsOutAnotherMachinesLockByItsOwnWatchingWhateverTheTimeInItsWords) {
    const struct {
        std::string_view Case;
        std::chrono::seconds Ahead;
        bool IsMarked;
    } cases[] = {
        {"a running game's, its clock ten minutes behind", -10min, true},
        {"a running game's, its clock ten minutes ahead", 10min, true},
        {"a running game's, its clock as this one's", 0s, true},
        {"a dead game's, its clock ten minutes behind", -10min, false},
        {"a dead game's, its clock ten minutes ahead", 10min, false},
        {"a dead game's, its clock as this one's", 0s, false},
    };
    for (const auto& [name, ahead, isMarked] : cases) {
        SCOPED_TRACE(name);
        fs::create_directories(Folder());
        int marks = 1;
        MarkAsAnotherMachine(Folder(), marks, ahead);
        TestClock clock;
        InstanceLock lock(Folder(), {.Now = clock.Now()});
        EXPECT_THROW(lock.Take(), FolderInUseException);
        std::chrono::seconds watched{0};
        bool isTaken = false;
        while (!isTaken && watched < 2 * InstanceLock::StaleAfter) {
            clock.Pass(InstanceLock::WatchEvery);
            watched += InstanceLock::WatchEvery;
            if (isMarked && watched % InstanceLock::RefreshEvery == 0s) MarkAsAnotherMachine(Folder(), ++marks, ahead);
            isTaken = lock.Watch();
            if (!isTaken) {
                EXPECT_EQ(lock.Refuser()->Unmarked, isMarked ? watched % InstanceLock::RefreshEvery : watched);
                EXPECT_FALSE(lock.Refuser()->IsThere);
            }
        }
        EXPECT_EQ(isTaken, !isMarked);
        EXPECT_EQ(lock.IsHeld(), !isMarked);
        if (!isMarked) {
            EXPECT_EQ(watched, InstanceLock::StaleAfter);
            EXPECT_FALSE(lock.Refuser());
        }
        lock.Releaser()();
        fs::remove_all(Folder());
    }
    // Only time in which the watch saw the name counts: a look that the folder held (a server stopped for longer than
    // the stale time, while the other game may play on) or that came late starts the count again.
    for (const bool isLookHeld : {true, false}) {
        SCOPED_TRACE(isLookHeld ? "a look held" : "looks missed");
        fs::create_directories(Folder());
        MarkAsAnotherMachine(Folder(), 1);
        TestClock clock;
        InstanceLock lock(Folder(), {.Now = clock.Now()});
        EXPECT_THROW(lock.Take(), FolderInUseException);
        const auto watch = [&](std::chrono::seconds time) {
            for (; time > 0s; time -= InstanceLock::WatchEvery) {
                clock.Pass(InstanceLock::WatchEvery);
                if (lock.Watch()) return true;
            }
            return false;
        };
        EXPECT_FALSE(watch(InstanceLock::StaleAfter - InstanceLock::WatchEvery));
        if (isLookHeld) {
            bool isHeld = false;
            HearFromFolderOnThisThread([&] {
                if (!std::exchange(isHeld, true)) clock.Pass(InstanceLock::StaleAfter + 30s);
            });
            EXPECT_FALSE(lock.Watch());
            HearFromFolderOnThisThread({});
        } else {
            clock.Pass(InstanceLock::StaleAfter);
            EXPECT_FALSE(lock.Watch());
        }
        EXPECT_EQ(lock.Refuser()->Unmarked, 0s);
        EXPECT_FALSE(watch(InstanceLock::StaleAfter - InstanceLock::WatchEvery));
        EXPECT_TRUE(watch(InstanceLock::WatchEvery));
        lock.Releaser()();
        fs::remove_all(Folder());
    }
    // A game that quits takes its lock file away, and the game that waits for it takes the folder at its next look.
    fs::create_directories(Folder());
    MarkAsAnotherMachine(Folder(), 1);
    InstanceLock lock(Folder());
    EXPECT_THROW(lock.Take(), FolderInUseException);
    EXPECT_FALSE(lock.Watch());
    fs::remove(LockFile());
    EXPECT_TRUE(lock.Watch());
    EXPECT_TRUE(lock.IsHeld());
    lock.Releaser()();

    // A game whose lock of the system refuses this run, the folder's or the lock file's record lock, is known to be
    // there, whatever its words: no watching ends that, and the refuser says so.
    for (const bool isFolderRefused : {true, false}) {
        SCOPED_TRACE(isFolderRefused ? "the folder's lock refused" : "the lock file's record lock refused");
        MarkAsAnotherMachine(Folder(), 1);
        TestClock clock;
        InstanceLock refused(Folder(), {.Lock =
                                            [isFolderRefused](int, bool isFolder) {
                                                return isFolder == isFolderRefused ? InstanceLock::Locking::Refused
                                                                                   : InstanceLock::Locking::Taken;
                                            },
                                        .Now = clock.Now()});
        EXPECT_THROW(refused.Take(), FolderInUseException);
        for (std::chrono::seconds watched{0}; watched < 2 * InstanceLock::StaleAfter;
             watched += InstanceLock::RefreshEvery) {
            clock.Pass(InstanceLock::RefreshEvery);
            EXPECT_FALSE(refused.Watch());
            const std::optional<FolderHolder> holder = refused.Refuser();
            ASSERT_TRUE(holder);
            EXPECT_EQ(holder->Host, "lab-7");
            EXPECT_TRUE(holder->IsThere);
            EXPECT_FALSE(holder->IsUnread);
        }
    }
}

// Two runs that find one stale lock at the same moment each take it over exclusively: exactly one of them holds the
// folder, and the other is kept out by the winner's lock.
TEST_F(InstanceLockTest, OfTwoStartsOnOneStaleLockOnePlays) {
    for (const bool isWatched : {false, true})
        for (const bool isNumberedByPath : {false, true}) {
            SCOPED_TRACE(isWatched ? "another machine's, unmarked for five minutes of both runs' watching"
                                   : "an empty lock file, as a kill leaves it");
            SCOPED_TRACE(isNumberedByPath ? "files numbered by path" : "files numbered by the system");
            const auto ground = [&](const std::string& host, const TestClock& clock) {
                return isNumberedByPath ? NumberedByPath(OtherMachine(host, clock)) : OtherMachine(host, clock);
            };
            for (int round = 0; round < 40; ++round) {
                fs::create_directories(Folder());
                if (isWatched) {
                    MarkAsAnotherMachine(Folder(), 1);
                } else {
                    LeaveLockFile("");
                }
                TestClock clock;
                // Let go before the folder is removed, which a network file system refuses while a file in it is open.
                std::optional<InstanceLock> oneLock(std::in_place, Folder(), ground("lab-1", clock));
                std::optional<InstanceLock> otherLock(std::in_place, Folder(), ground("lab-2", clock));
                InstanceLock& one = *oneLock;
                InstanceLock& other = *otherLock;
                if (isWatched) {
                    EXPECT_THROW(one.Take(), FolderInUseException);
                    EXPECT_THROW(other.Take(), FolderInUseException);
                    for (auto watched = InstanceLock::WatchEvery; watched < InstanceLock::StaleAfter;
                         watched += InstanceLock::WatchEvery) {
                        clock.Pass(InstanceLock::WatchEvery);
                        ASSERT_FALSE(one.Watch());
                        ASSERT_FALSE(other.Watch());
                    }
                    clock.Pass(InstanceLock::WatchEvery);
                }
                std::latch start(2);
                const auto contend = [&](InstanceLock& lock) {
                    start.arrive_and_wait();
                    try {
                        if (isWatched) {
                            lock.Watch();
                        } else {
                            lock.Take();
                        }
                    } catch (const FolderInUseException&) {
                        // Kept out.
                    }
                };
                std::thread first(contend, std::ref(one));
                std::thread second(contend, std::ref(other));
                first.join();
                second.join();
                ASSERT_NE(one.IsHeld(), other.IsHeld()) << "round " << round;
                InstanceLock& loser = one.IsHeld() ? other : one;
                const std::string winner = one.IsHeld() ? "lab-1" : "lab-2";
                EXPECT_EQ(WordsIn(LockFile()).at("host"), winner);
                ASSERT_TRUE(loser.Refuser());
                EXPECT_EQ(loser.Refuser()->Host, winner);
                // The stale lock file and every name the two used are gone, once the winner has looked.
                (one.IsHeld() ? one : other).KeepFresh();
                EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), {}), 1);
                oneLock.reset();
                otherLock.reset();
                fs::remove_all(Folder());
            }
        }
}

// Whatever stands at the lock's name and is no lock file of the game's is moved aside whole under a kept name, and
// the lock made; where even that fails, the run plays on, and says that other machines are not kept out.
TEST_F(InstanceLockTest, MovesWhatIsNoLockFileAsideWholeAndMakesItsOwn) {
    const fs::path kept = fs::path(Folder()) / "homeroom_kept_1.lock";
    const auto isFileOf = [](const fs::path& path, std::string_view bytes) {
        std::ifstream file(path, std::ios::binary);
        return fs::is_regular_file(fs::symlink_status(path)) &&
               std::string(std::istreambuf_iterator<char>(file), {}) == bytes;
    };
    const std::string large(10 << 20, 'x');
    const std::string text = std::string("[Desktop Entry]\nName=Homeroom\nIcon=homeroom\n").append(100 - 44, '#');
    const std::string zeros(145, '\0');
    // The player's own file, which the lock may open and read.
    const auto putAsThePlayer = [](const fs::path& at, const std::string& bytes) {
        std::ofstream(at) << bytes;
        if (geteuid() == 0) {
            ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
        }
    };
    const struct {
        std::string_view Case;
        std::function<void(const fs::path&)> Put;
        std::function<bool(const fs::path&)> IsAsPut;
    } cases[] = {
        {"a folder, with a note in it",
         [](const fs::path& at) {
             fs::create_directory(at);
             std::ofstream(at / "note.txt") << "mine";
         },
         [&](const fs::path& at) { return isFileOf(at / "note.txt", "mine"); }},
        {"a pipe", [](const fs::path& at) { mkfifo(at.c_str(), 0600); },
         [](const fs::path& at) { return fs::is_fifo(fs::symlink_status(at)); }},
        {"a link to a lock file of a running game elsewhere",
         [&](const fs::path& at) {
             MarkAsAnotherMachine(fs::path(Folder()).parent_path(), 1);
             fs::create_symlink(fs::path(Folder()).parent_path() / InstanceLock::FileName, at);
         },
         [&](const fs::path& at) {
             return fs::read_symlink(at) == fs::path(Folder()).parent_path() / InstanceLock::FileName;
         }},
        {"another owner's file, left by a start under sudo",
         [](const fs::path& at) {
             std::ofstream(at) << "machine root's\n";
             chmod(at.c_str(), 0600);
             if (geteuid() != 0) chmod(at.c_str(), 0);
         },
         [](const fs::path& at) { return fs::is_regular_file(fs::symlink_status(at)) && fs::file_size(at) == 15; }},
        {"10 MB of stale bytes", [&](const fs::path& at) { std::ofstream(at) << large; },
         [&](const fs::path& at) { return isFileOf(at, large); }},
        // Small enough for words, but no game's, whose words would never change while it is watched.
        {"100 bytes of another program's text", [&](const fs::path& at) { putAsThePlayer(at, text); },
         [&](const fs::path& at) { return isFileOf(at, text); }},
        {"145 zero bytes", [&](const fs::path& at) { putAsThePlayer(at, zeros); },
         [&](const fs::path& at) { return isFileOf(at, zeros); }},
    };
    for (const auto& [name, put, isAsPut] : cases) {
        SCOPED_TRACE(name);
        fs::create_directories(Folder());
        fs::permissions(Folder(), fs::perms::all);
        put(LockFile());
        AsThePlayer([&] {
            InstanceLock lock(Folder());
            EXPECT_FALSE(lock.Take());
            EXPECT_TRUE(lock.IsHeld());
            EXPECT_FALSE(lock.IsUnguarded());
            EXPECT_TRUE(WordsIn(LockFile()).contains("run"));
            lock.Releaser()();
        });
        EXPECT_TRUE(isAsPut(kept));
        fs::remove_all(Folder());
    }
    // Another owner's file in a folder open to all with the sticky bit, as one made under sudo, can be neither opened
    // nor moved by the player.
    if (geteuid() != 0) return;
    fs::create_directories(Folder());
    fs::permissions(Folder(), fs::perms::all | fs::perms::sticky_bit);
    std::ofstream(LockFile()) << "machine root's\n";
    chmod(LockFile().c_str(), 0600);
    AsThePlayer([&] {
        InstanceLock lock(Folder());
        EXPECT_FALSE(lock.Take());
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_TRUE(lock.IsUnguarded());
    });
    EXPECT_EQ(fs::file_size(LockFile()), 15);
    EXPECT_FALSE(fs::exists(kept));
}

// The owner sees, at each mark and before each write, that the name still holds its own words, read afresh: one
// removed is made again, a stale copy put back is replaced, and another machine's in its place means the folder is
// lost, also where the file system numbers files by path, so that what another machine renamed in over the lock file
// answers its inode; every other run stays out, and the loser's end removes nothing of the winner's.
TEST_F(InstanceLockTest, KeepsItsLockFileWhileItHoldsItWhateverHappensToTheName) {
    const std::map<std::string, std::string> ours = ThisMachinesWords(Folder() + "-ours");
    const auto earlierRun = fmt::format("machine {}\nboot {}\nhost here\nprocess {}\nrun 0123456789abcdef\nmark 3\n",
                                        ours.at("machine"), ours.at("boot"), Ended());
    const fs::path copy = fs::path(Folder()).parent_path() / "copy";
    const struct {
        std::string_view Case;
        std::function<void()> Change;
        bool IsLost;
    } cases[] = {
        {"removed, by a clean-up", [&] { fs::remove(LockFile()); }, false},
        {"a copy of its own put back over it, by a backup tool",
         [&] {
             fs::copy_file(LockFile(), copy);
             fs::rename(copy, LockFile());
         },
         false},
        {"an earlier run's of this machine put back over it",
         [&] {
             std::ofstream(copy) << earlierRun;
             fs::rename(copy, LockFile());
         },
         false},
        {"a folder made in its place",
         [&] {
             fs::remove(LockFile());
             fs::create_directory(LockFile());
         },
         false},
        {"another machine's, which has taken the folder over", [&] { MarkAsAnotherMachine(Folder(), 1); }, true},
    };
    for (const bool isNumberedByPath : {false, true})
        for (const auto& [name, change, isLost] : cases) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(isNumberedByPath ? "files numbered by path" : "files numbered by the system");
            const auto ground = [&](InstanceLock::Ground ground) {
                return isNumberedByPath ? NumberedByPath(std::move(ground)) : ground;
            };
            TestClock clock;
            InstanceLock lock(Folder(), ground({.Now = clock.Now()}));
            ASSERT_FALSE(lock.Take());
            lock.KeepFresh();
            change();
            // With a mark due, which must not come through over another's.
            clock.Pass(InstanceLock::RefreshEvery);
            if (isLost) {
                EXPECT_THROW(lock.KeepFresh(), FolderInUseException);
                EXPECT_THROW(lock.KeepFresh(), FolderInUseException);
                ASSERT_TRUE(lock.LostTo());
                EXPECT_EQ(lock.LostTo()->Host, "lab-7");
                lock.Releaser()();
                EXPECT_EQ(WordsIn(LockFile()).at("host"), "lab-7");
            } else {
                EXPECT_NO_THROW(lock.KeepFresh());
                EXPECT_FALSE(lock.LostTo());
                EXPECT_EQ(WordsIn(LockFile()).at("process"), std::to_string(getpid()));
                EXPECT_THROW(InstanceLock(Folder(), ground(OtherMachine("lab-2"))).Take(), FolderInUseException);
                lock.Releaser()();
                EXPECT_FALSE(fs::exists(LockFile()));
            }
            fs::remove_all(Folder());
        }
}

// A mark whose sync the folder holds past the stale time, while another machine takes the folder over by the rules and
// plays, never replaces that machine's lock file: the game whose lock was taken stops, with or without an exchange.
TEST_F(InstanceLockTest, AMarkHeldPastTheStaleTimeLosesToTheGameThatTookOver) {
    for (const bool isNumberedByPath : {false, true}) {
        SCOPED_TRACE(isNumberedByPath ? "files numbered by path, without an exchange" : "files numbered by the system");
        TestClock clock;
        InstanceLock lock(Folder(), isNumberedByPath ? NumberedByPath({.Now = clock.Now()})
                                                     : InstanceLock::Ground{.Now = clock.Now()});
        ASSERT_FALSE(lock.Take());
        lock.KeepFresh();
        clock.Pass(InstanceLock::RefreshEvery);
        // Once the mark's new words are written, before their sync answers.
        bool isTakenOver = false;
        HearFromFolderOnThisThread([&] {
            for (const auto& entry : fs::directory_iterator(Folder())) {
                const std::string name = entry.path().filename();
                if (isTakenOver || !name.ends_with(".new") || fs::file_size(entry.path()) == 0) continue;
                isTakenOver = true;
                MarkAsAnotherMachine(Folder(), 1);
                clock.Pass(InstanceLock::StaleAfter);
            }
        });
        EXPECT_THROW(lock.KeepFresh(), FolderInUseException);
        HearFromFolderOnThisThread({});
        EXPECT_TRUE(isTakenOver);
        ASSERT_TRUE(lock.LostTo());
        EXPECT_EQ(lock.LostTo()->Host, "lab-7");
        lock.Releaser()();
        EXPECT_EQ(WordsIn(LockFile()).at("host"), "lab-7");
        EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), {}), 1);
        fs::remove_all(Folder());
    }
}

// A kill between two steps of a run's lock leaves its words under the run's own name; the next run of this machine to
// hold the folder clears those of this machine's ended runs at its first look, and nothing else: another machine's run
// may be using its names at that moment.
TEST_F(InstanceLockTest, ClearsWhatEndedRunsLeftUnderTheLocksOwnNames) {
    const std::map<std::string, std::string> ours = ThisMachinesWords(Folder() + "-ours");
    const std::string ended = fmt::format("machine {}\nboot {}\nhost here\nprocess {}\nrun 0123456789abcdef\n",
                                          ours.at("machine"), ours.at("boot"), Ended());
    const std::string elsewhere = "machine 0a1b2c3d4e5f\nboot 9f8e7d\nhost lab-7\nprocess 4242\nrun 1111111111111111\n";
    const std::map<std::string, std::string> left = {
        {"homeroom.lock.0123456789abcdef.new", ended},
        {"homeroom.lock.fedcba9876543210.old", ended},
        {"homeroom.lock.1111111111111111.new", elsewhere},
        {"homeroom.lock.notes", ended},
        {"homeroom.lock.0123456789abcdef.txt", ended},
        // A kill just after the make of a run's words, before they were written.
        {"homeroom.lock.2222222222222222.new", ""},
    };
    fs::create_directories(Folder());
    for (const auto& [name, words] : left)
        std::ofstream(fs::path(Folder()) / name) << words;
    InstanceLock lock(Folder());
    ASSERT_FALSE(lock.Take());
    lock.KeepFresh();
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Folder()))
        names.insert(entry.path().filename());
    EXPECT_EQ(names, (std::set<std::string>{"homeroom.lock", "homeroom.lock.1111111111111111.new",
                                            "homeroom.lock.notes", "homeroom.lock.0123456789abcdef.txt"}));
}

// On a network home each call is a round trip, and the start waits for the lock: a free name is taken at once, without
// a look first, and the run's own second name of the file waits for the first look after the start.
TEST_F(InstanceLockTest, TakesAFreeNameInTheCallsItsSafetyNeeds) {
    fs::create_directories(Folder());
    InstanceLock lock(Folder());
    int calls = 0;
    HearFromFolderOnThisThread([&] { ++calls; });
    ASSERT_FALSE(lock.Take());
    HearFromFolderOnThisThread({});
    ASSERT_TRUE(lock.IsHeld());
    // The folder's lock; the words made under the run's own name, written and synced; linked to the name, and known by
    // what the name leads to; and the file's record lock.
    EXPECT_LE(calls, 7);
    lock.KeepFresh();
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder()), {}), 1);
    lock.Releaser()();
    EXPECT_TRUE(fs::is_empty(Folder()));
}

// A folder in the data folder's place is told by what it holds where its identity tells nothing: through a file system
// that numbers folders by path, another player's folder moved in answers the inode of the one held, and is refused,
// while the player's own put back is held again.
TEST_F(InstanceLockTest, TellsTheFolderHeldByWhatItHoldsWhereItsIdentityTellsNothing) {
    InstanceLock lock(Folder(), NumberedByPath());
    lock.SetForeignFolderCheck([](const FolderReader& read) {
        return FolderVerdict{.IsForeign = read("savegame.json") == "another player's"};
    });
    ASSERT_FALSE(lock.Take());
    std::ofstream(fs::path(Folder()) / "savegame.json") << "mine";
    EXPECT_FALSE(lock.Hold());
    const fs::path away = fs::path(Folder()).parent_path() / "away";
    fs::rename(Folder(), away);
    fs::create_directories(Folder());
    std::ofstream(fs::path(Folder()) / "savegame.json") << "another player's";
    try {
        lock.KeepFresh();
        lock.Hold();
        ADD_FAILURE() << "another player's folder is held";
    } catch (const FileException& refusal) {
        EXPECT_THAT(refusal.Message(), testing::HasSubstr("another player's savegame"));
    }
    EXPECT_FALSE(fs::exists(LockFile()));
    fs::remove_all(Folder());
    fs::rename(away, Folder());
    EXPECT_NO_THROW(lock.KeepFresh());
    EXPECT_FALSE(lock.Hold());
    EXPECT_EQ(WordsIn(LockFile()).at("process"), std::to_string(getpid()));
}

// Neither a folder that cannot take a lock file nor one in the listing of the player's files.
TEST_F(InstanceLockTest, AReadOnlyFolderIsNoReasonToRefuse) {
    fs::create_directories(Folder());
    fs::permissions(Folder(), fs::perms::owner_read | fs::perms::owner_exec);
    InstanceLock lock(Folder());
    EXPECT_FALSE(lock.Take());
    EXPECT_EQ(lock.IsHeld(), geteuid() == 0);
    EXPECT_FALSE(lock.IsUnguarded());
    fs::permissions(Folder(), fs::perms::owner_all);
}

}  // namespace
}  // namespace homeroom::files
