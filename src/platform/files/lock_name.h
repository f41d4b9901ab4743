#pragma once

#include <cerrno>
#include <chrono>
#include <cstdint>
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

/// Whether the two are of the same file, and `isUnchanged`, with the same size and time of its last change.
bool IsSameFile(const struct stat& one, const struct stat& other, bool isUnchanged);
/// The whole text of a small file, or nothing if it cannot be read or is larger than a lock file's words.
std::optional<std::string> ReadWords(int descriptor);
/// What stands at the lock's name in the folder open as `folder`.
AtName LookAt(int folder);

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

/// This run's machine and its start, as the words of its lock files name them.
struct MachineWords {
    std::string Host;
    std::string Id;
    std::string Boot;
    /// As the game wrote them before they were hashed, to know its own machine's lock files of then.
    std::string RawId;
    std::string RawBoot;

    explicit MachineWords(const InstanceLock::Machine& machine);

    bool IsThisMachine(const Words& words) const;
    bool IsThisStart(const Words& words) const;
};

}  // namespace homeroom::files::lock_name
