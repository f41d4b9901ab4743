#include "platform/files/instance_lock.h"

#include <filesystem>
#include <fstream>
#include <map>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/helper_process.h"

namespace homeroom::files {
namespace {

/// The locks of a client of a network file system that keeps them to itself: every lock is granted.
bool LocksOfItsOwn(int, bool) {
    return true;
}

/// The words by which a run on this machine names the machine and its start in its lock file, whatever the system
/// has to tell them (a root made for a build may have no machine id).
std::map<std::string, std::string> ThisMachinesWords(const std::string& folder) {
    std::filesystem::create_directories(folder);
    InstanceLock lock(folder);
    lock.Take();
    std::map<std::string, std::string> words;
    std::ifstream file(std::filesystem::path(folder) / InstanceLock::FileName);
    for (std::string line; std::getline(file, line);) {
        if (const size_t space = line.find(' '); space != std::string::npos)
            words[line.substr(0, space)] = line.substr(space + 1);
    }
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

class InstanceLockTest : public testing::Test {
protected:
    InstanceLockTest() {
        std::string root = testing::TempDir() + "homeroom-XXXXXX";
        _root = mkdtemp(root.data());
    }
    ~InstanceLockTest() override { std::filesystem::remove_all(_root); }

    std::string Folder() const { return _root / "data"; }
    void LeaveLockFile(const std::string& words) {
        std::filesystem::create_directories(Folder());
        std::ofstream(std::filesystem::path(Folder()) / InstanceLock::FileName) << words;
    }

private:
    std::filesystem::path _root;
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
    EXPECT_THROW(InstanceLock(Folder(), LocksOfItsOwn).Take(), FolderInUseException);
    first.EndInput();
    ASSERT_EQ(first.Wait(), 0);

    InstanceLock second(Folder(), LocksOfItsOwn);
    EXPECT_NO_THROW(second.Take());
    EXPECT_TRUE(second.IsHeld());
}

// What a lock file left behind says decides, and only a run that may be running still keeps others out.
TEST_F(InstanceLockTest, TakesOverALockFileLeftByARunThatHasEndedOrFallenSilent) {
    const std::map<std::string, std::string> ours = ThisMachinesWords(Folder() + "-ours");
    const std::string machine = ours.at("machine");
    const std::string boot = ours.at("boot");
    const int64_t now = SecondsNow();
    const auto words = [](std::string_view machine, std::string_view boot, int64_t process, int64_t time) {
        return fmt::format("machine {}\nboot {}\nhost lab-7\nprocess {}\nrun 0123456789abcdef\ntime {}\n", machine,
                           boot, process, time);
    };
    const auto cut = [](std::string text, size_t bytes) { return text.substr(0, text.size() - bytes); };
    const struct {
        std::string_view Case;
        std::string Words;
        bool IsRefused;
    } cases[] = {
        {"this machine's, of a run killed a moment ago", words(machine, boot, Ended(), now), false},
        {"this machine's, from before it last started", words(machine, "another start", getppid(), now), false},
        {"this machine's, of a run that is running", words(machine, boot, getppid(), now), true},
        {"another machine's, fresh", words("another machine", "its start", 4242, now - 20), true},
        {"another machine's, silent for longer than it may be",
         words("another machine", "its start", 4242, now - 6 * 60), false},
        {"words that cannot be read, written just now", "machine", true},
        // As a network client reads them while it still holds the size of an earlier, shorter lock file.
        {"another machine's, fresh, read cut short within its time",
         cut(words("another machine", "its start", 4242, now), 5), true},
        {"this machine's, of a run that is running, read cut short within its time",
         cut(words(machine, boot, getppid(), now), 2), true},
    };
    for (const auto& [name, lockWords, isRefused] : cases) {
        SCOPED_TRACE(name);
        LeaveLockFile(lockWords);
        InstanceLock lock(Folder(), LocksOfItsOwn);
        if (isRefused) {
            EXPECT_THROW(lock.Take(), FolderInUseException);
        } else {
            EXPECT_NO_THROW(lock.Take());
            EXPECT_TRUE(lock.IsHeld());
        }
    }
    // The refusal names the other machine, and keeps the shape of the one on this machine.
    LeaveLockFile(words("another machine", "its start", 4242, now));
    try {
        InstanceLock(Folder(), LocksOfItsOwn).Take();
        ADD_FAILURE();
    } catch (const FolderInUseException& refusal) {
        EXPECT_EQ(refusal.Message(),
                  fmt::format("Homeroom is already running with the data folder {}, on lab-7.", Folder()));
    }
}

// Neither a folder that cannot take a lock file nor one in the listing of the player's files.
TEST_F(InstanceLockTest, AReadOnlyFolderIsNoReasonToRefuse) {
    std::filesystem::create_directories(Folder());
    std::filesystem::permissions(Folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    InstanceLock lock(Folder());
    EXPECT_FALSE(lock.Take());
    EXPECT_EQ(lock.IsHeld(), geteuid() == 0);
    std::filesystem::permissions(Folder(), std::filesystem::perms::owner_all);
}

}  // namespace
}  // namespace homeroom::files
