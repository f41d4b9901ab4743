#pragma once

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/instance_lock.h"

/// What stands at the lock's name in a folder, told and changed by calls made relative to the folder's descriptor:
/// the lock file's words, a look at the name, and the moves that put a file there exclusively or take one away.
namespace homeroom::files::lock_name {

using Locking = InstanceLock::Locking;
using TimePoint = std::chrono::steady_clock::time_point;
/// What the file system answers of a file's status, as a test may change it (`InstanceLock::Ground::Status`).
using StatusSeen = std::function<void(struct stat&)>;

inline const std::string LockName(InstanceLock::FileName);
/// A lock file's words are a few lines: anything larger at its name is no lock file of the game's.
inline constexpr off_t MostWords = 4096;

/// The call's answer, once the folder is heard from, with `errno` as the call left it.
template <class Call>
auto Heard(Call&& call) {
    const auto answer = call();
    const int error = errno;
    HeardFromFolder();
    errno = error;
    return answer;
}

/// The words of a lock file, "<key> <value>" a line. Only whole lines count: a read cut short, as by a network
/// client that still holds the size of an earlier, shorter lock file, gives no word of a line that it cut.
using Words = std::map<std::string, std::string>;

Words WordsOf(std::string_view text);
std::string WordOf(const Words& words, const std::string& key);
/// The word as a number, or -1.
int64_t NumberOf(const Words& words, const std::string& key);
/// The time by this machine's clock, for the player to read in the words; no run judges another by it.
int64_t SecondsNow();

/// An open descriptor, closed by whoever holds it last.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }

    int Get() const { return _descriptor; }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor = -1;
};

/// What stands at the lock's name.
struct AtName {
    enum class Kind {
        Nothing,
        /// A small plain file that this run may open: a lock file, or what is left of one.
        LockFile,
        /// Anything else: a folder, a device or a pipe, a link, another owner's file, a file far too large.
        Stranger,
        /// What the name holds cannot be told now, as when a network file system fails a call.
        Unknown,
    };
    Kind What = Kind::Nothing;
    struct stat Status{};
    /// A lock file open, for its record lock and to tell it by later.
    Descriptor File;
    std::string Text;
};

/// Whether the two are of the same file, and `isUnchanged`, with the same size and time of its last change. Only a
/// hint, never a proof that a file is a run's: a FUSE or network file system numbers its files by path, so that
/// whatever another machine renames in under a name answers the number of the file that was there.
bool IsSameFile(const struct stat& one, const struct stat& other, bool isUnchanged);
/// The whole text of a small file, or nothing if it cannot be read or is larger than a lock file's words.
std::optional<std::string> ReadWords(int descriptor);
/// The whole text of the small file at the name in the folder, opened afresh, or nothing.
std::optional<std::string> ReadWordsAt(int folder, const std::string& name);
/// Whether the text may be a lock file's words, whole or read cut short: nothing yet, as a kill between its make and
/// its words leaves it on a file system without links, or what begins as every run's words begin. Anything else at
/// the name (text of another program's, zero bytes) is no game's, and is kept as a stranger is.
bool MayBeWords(std::string_view text);
/// What stands at the lock's name in the folder open as `folder`: its words read to their end through a fresh open of
/// the name, which is the only evidence of whose it is.
AtName LookAt(int folder, const StatusSeen& seen = {}, const std::string& name = LockName);

enum class Placed {
    Done,
    /// Something else holds the name.
    Taken,
    /// The file system can place nothing exclusively under a name.
    Unsupported,
    Failed,
};

/// Puts the file `from` in the folder under the name `to` only if nothing holds that name: by a link, which network
/// file systems make exclusively too, or where there are no links (FAT, exFAT) by a rename that replaces nothing.
/// `from` may be left as a second name of the file, for the caller to remove once it has closed it.
Placed PlaceExclusively(int folder, const std::string& from, const std::string& to);
/// Moves what stands at the lock's name to the first kept name that nothing holds, whole: nothing of it is read,
/// written or removed. Answers the kept name, or nothing if it could not be moved.
std::optional<std::string> MoveAside(int folder);
/// Whether the name is one under which a run makes its lock file or moves a stale one: "homeroom.lock.<run>.new" or
/// ".old", the run 16 hexadecimal digits.
bool IsSideName(std::string_view name);

/// Whether the process is a game that is running: by the time of its start since the machine's, where the words
/// name it (`started` of `ProcessStarted`), which no later process of the same number has; else by its name, as this
/// process has it. A process that has gone, or whose number another program has taken since, is none.
bool IsRunningGame(int64_t process, int64_t started);
/// When this process started, in the system's ticks since the machine's start; -1 where the system does not say.
int64_t ProcessStarted();

/// This run's machine and its start, as the words of its lock files name them.
struct MachineWords {
    std::string Host;
    std::string Id;
    std::string Boot;
    /// The space of process numbers that the words' process is named in, where the system tells it: a container on
    /// this machine may have one of its own, in which no process of its can be looked at from here.
    std::string Processes;
    /// As the game wrote them before they were hashed, to know its own machine's lock files of then.
    std::string RawId;
    std::string RawBoot;

    explicit MachineWords(const InstanceLock::Machine& machine);

    bool IsThisMachine(const Words& words) const;
    bool IsThisStart(const Words& words) const;
    /// Whether the process that the words name can be looked at from here: named among this run's processes, or by a
    /// game before that did not say among which.
    bool IsAmongOwnProcesses(const Words& words) const;
};

}  // namespace homeroom::files::lock_name
