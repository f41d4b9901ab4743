#include "platform/files/instance_lock.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/info_log.h"
#include "platform/files/folder_descriptor.h"

namespace homeroom::files {
namespace {

using Locking = InstanceLock::Locking;
using TimePoint = std::chrono::steady_clock::time_point;

const std::string LockName(InstanceLock::FileName);
/// A lock file's words are a few lines: anything larger at its name is no lock file of the game's.
constexpr off_t MostWords = 4096;

/// The call's answer, once the folder is heard from, with `errno` as the call left it.
template <class Call>
auto Heard(Call&& call) {
    const auto answer = call();
    const int error = errno;
    HeardFromFolder();
    errno = error;
    return answer;
}

// The folder itself is locked, since a full or read-only one may not take a lock file. `fault` tells why one that
// cannot be opened could not be made or opened.
int OpenFolder(const std::string& folder, std::error_code& fault) {
    std::filesystem::create_directories(folder, fault);
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        fault.clear();
    } else if (!fault) {
        fault = std::error_code(errno, std::generic_category());
    }
    return descriptor;
}

/// What the system's locks answer: only a lock that another holds is a refusal, and neither a file system without
/// locks nor a folder that cannot be made is a reason to refuse the game; but a lock that such a file system grants
/// proves nothing.
Locking SystemLock(int descriptor, bool isFolder) {
    if (isFolder) {
        if (Heard([&] { return flock(descriptor, LOCK_EX | LOCK_NB); }) == 0) return Locking::Taken;
        return errno == EWOULDBLOCK ? Locking::Refused : Locking::NotKept;
    }
    // A record lock of the open file itself, which NFS carries to its server, so that its other clients see it too.
    struct flock range{};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    if (Heard([&] { return fcntl(descriptor, F_OFD_SETLK, &range); }) == 0) return Locking::Taken;
    return errno == EAGAIN || errno == EACCES ? Locking::Refused : Locking::NotKept;
}

std::string InUseMessage(const std::string& folder, const std::string& host = {}) {
    if (host.empty()) return fmt::format("Homeroom is already running with the data folder {}.", folder);
    return fmt::format("Homeroom is already running with the data folder {}, on {}.", folder, host);
}

/// The first line of a small file of the system, if it can be read.
std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

std::string HostName() {
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return "another machine";
    return name;
}

/// An id of the machine in a form that tells nothing of it: the machine's id is meant to stay on the machine, and the
/// folder may be shared or synced. Keyed for this game, so that it matches no other program's hash of the same id.
std::string KeyedHash(std::string_view id) {
    const QByteArray hash = QMessageAuthenticationCode::hash(QByteArray(id.data(), qsizetype(id.size())),
                                                             QByteArray("homeroom-lock"), QCryptographicHash::Sha256);
    return hash.left(16).toHex().toStdString();
}

/// The words of a lock file, "<key> <value>" a line. Only whole lines count: a read cut short, as by a network
/// client that still holds the size of an earlier, shorter lock file, gives no word of a line that it cut.
using Words = std::map<std::string, std::string>;

Words WordsOf(std::string_view text) {
    Words words;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::string_view line = text.substr(0, end);
        if (const size_t space = line.find(' '); space != std::string_view::npos)
            words.emplace(line.substr(0, space), line.substr(space + 1));
        text.remove_prefix(end + 1);
    }
    return words;
}

std::string WordOf(const Words& words, const std::string& key) {
    const auto found = words.find(key);
    return found != words.end() ? found->second : std::string();
}

int64_t NumberOf(const Words& words, const std::string& key) {
    try {
        return std::stoll(WordOf(words, key));
    } catch (const std::logic_error&) {
        return -1;
    }
}

int64_t SecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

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

bool IsSameFile(const struct stat& one, const struct stat& other, bool isUnchanged) {
    return files::IsSameFile(one, other) &&
           (!isUnchanged || (one.st_size == other.st_size && one.st_mtim.tv_sec == other.st_mtim.tv_sec &&
                             one.st_mtim.tv_nsec == other.st_mtim.tv_nsec));
}

/// The whole text of a small file, or nothing if it cannot be read or is larger than a lock file's words.
std::optional<std::string> ReadWords(int descriptor) {
    std::string text(MostWords + 1, '\0');
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t count =
            Heard([&] { return pread(descriptor, text.data() + done, text.size() - done, off_t(done)); });
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return std::nullopt;
        if (count == 0) break;
        done += size_t(count);
    }
    if (done > size_t(MostWords)) return std::nullopt;
    text.resize(done);
    return text;
}

AtName LookAt(int folder) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        AtName found;
        if (Heard([&] { return fstatat(folder, LockName.c_str(), &found.Status, AT_SYMLINK_NOFOLLOW); }) != 0) {
            if (errno == ENOENT) return found;
            // A name that may not be looked at is of no use to the lock; any other failure tells nothing of it.
            found.What = errno == EACCES ? AtName::Kind::Stranger : AtName::Kind::Unknown;
            return found;
        }
        found.What = AtName::Kind::Stranger;
        if (!S_ISREG(found.Status.st_mode) || found.Status.st_size > MostWords) return found;
        constexpr int Flags = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
        Descriptor file(Heard([&] { return openat(folder, LockName.c_str(), O_RDWR | Flags); }));
        // A read-only folder's is read all the same.
        if (!file && errno == EROFS) {
            file = Descriptor(Heard([&] { return openat(folder, LockName.c_str(), O_RDONLY | Flags); }));
        }
        if (!file) {
            // Gone meanwhile.
            if (errno == ENOENT) continue;
            // Another owner's file, which no run of this player's game made, or a link put there meanwhile.
            if (errno == EACCES || errno == EPERM || errno == ELOOP) return found;
            // A failure that tells nothing of the file, as a network file system's may: nothing is decided on it.
            return {.What = AtName::Kind::Unknown};
        }
        struct stat opened{};
        if (Heard([&] { return fstat(file.Get(), &opened); }) != 0) return {.What = AtName::Kind::Unknown};
        // Replaced meanwhile.
        if (!IsSameFile(opened, found.Status, false)) continue;
        std::optional<std::string> text = ReadWords(file.Get());
        if (!text) {
            // Grown past a lock file's size meanwhile, or a read that failed.
            if (Heard([&] { return fstat(file.Get(), &opened); }) == 0 && opened.st_size > MostWords) return found;
            return {.What = AtName::Kind::Unknown};
        }
        found.What = AtName::Kind::LockFile;
        found.Status = opened;
        found.File = std::move(file);
        found.Text = std::move(*text);
        return found;
    }
    return {.What = AtName::Kind::Unknown};
}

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
Placed PlaceExclusively(int folder, const std::string& from, const std::string& to) {
    if (Heard([&] { return linkat(folder, from.c_str(), folder, to.c_str(), 0); }) == 0) return Placed::Done;
    if (errno == EEXIST) return Placed::Taken;
    const bool hasNoLinks = errno == EPERM || errno == ENOSYS || errno == EOPNOTSUPP || errno == EXDEV;
    Placed placed = Placed::Failed;
    if (hasNoLinks) {
        if (Heard([&] { return renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE); }) == 0) {
            return Placed::Done;
        }
        if (errno == EEXIST) return Placed::Taken;
        if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) placed = Placed::Unsupported;
    }
    // A network file system may answer a name that is taken with another failure than EEXIST (an SFTP server's
    // "failure"): whatever stops the link, a name held is taken.
    struct stat status{};
    if (Heard([&] { return fstatat(folder, to.c_str(), &status, AT_SYMLINK_NOFOLLOW); }) == 0) return Placed::Taken;
    return placed;
}

/// Moves what stands at the lock's name to the first kept name that nothing holds, whole: nothing of it is read,
/// written or removed. Answers the kept name, or nothing if it could not be moved.
std::optional<std::string> MoveAside(int folder) {
    for (int number = 1; number <= 1000; ++number) {
        const std::string kept = KeptName(LockName, number);
        struct stat status{};
        if (Heard([&] { return fstatat(folder, kept.c_str(), &status, AT_SYMLINK_NOFOLLOW); }) == 0) continue;
        if (errno != ENOENT) return std::nullopt;
        if (Heard([&] { return renameat2(folder, LockName.c_str(), folder, kept.c_str(), RENAME_NOREPLACE); }) == 0) {
            return kept;
        }
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return std::nullopt;
        // Where nothing can be renamed only into a free name, the kept name was free just now.
        if (Heard([&] { return renameat(folder, LockName.c_str(), folder, kept.c_str()); }) == 0) return kept;
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the folder's entries can be listed, which says nothing of them, so that one that cannot is never taken
// as empty.
bool CanList(int folder) {
    const int copy = dup(folder);
    if (copy < 0) return false;
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(copy), closedir);
    if (!entries) {
        close(copy);
        return false;
    }
    errno = 0;
    return readdir(entries.get()) != nullptr || errno == 0;
}

/// Whether the name is one under which a run makes its lock file or moves a stale one: "homeroom.lock.<run>.new" or
/// ".old", the run 16 hexadecimal digits.
bool IsSideName(std::string_view name) {
    const std::string prefix = LockName + '.';
    if (!name.starts_with(prefix)) return false;
    name.remove_prefix(prefix.size());
    if (!name.ends_with(".new") && !name.ends_with(".old")) return false;
    name.remove_suffix(4);
    return name.size() == 16 &&
           std::ranges::all_of(name, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

/// The machine, its start and its process, in the words of this run's lock files.
struct MachineWords {
    std::string Host;
    std::string Id;
    std::string Boot;
    /// As the game wrote them before they were hashed, to know its own machine's lock files of then.
    std::string RawId;
    std::string RawBoot;

    explicit MachineWords(const InstanceLock::Machine& machine)
        : Host(machine.Host),
          Id(KeyedHash(machine.Id)),
          Boot(KeyedHash(machine.Boot)),
          RawId(machine.Id),
          RawBoot(machine.Boot) {}

    bool IsThisMachine(const Words& words) const {
        const std::string machine = WordOf(words, "machine");
        return !machine.empty() && (machine == Id || machine == RawId);
    }
    bool IsThisStart(const Words& words) const {
        const std::string boot = WordOf(words, "boot");
        return !boot.empty() && (boot == Boot || boot == RawBoot);
    }
};

/// What the lock tells other threads, and what outlives it in the work queued for the writer's thread.
struct InstanceLock::Shared {
    struct Holder {
        std::string Host;
        bool IsHere = false;
        /// Since when its words have been seen unchanged; nothing for a holder not watched.
        std::optional<TimePoint> Since;
    };

    InstanceLock::Ground Ground;
    MachineWords Self;
    std::unique_ptr<LockFile> File;

    mutable std::mutex Mutex;
    std::optional<Holder> Refuser;
    std::optional<Holder> LostTo;
    bool IsUnguarded = false;

    explicit Shared(InstanceLock::Ground ground)
        : Ground(std::move(ground)), Self(Ground.Self.value_or(InstanceLock::ThisMachine())) {
        if (!Ground.Lock) Ground.Lock = SystemLock;
        if (!Ground.Now) Ground.Now = [] { return std::chrono::steady_clock::now(); };
    }

    std::optional<FolderHolder> Tell(const std::optional<Holder>& holder) const {
        if (!holder) return std::nullopt;
        FolderHolder told{.Host = holder->IsHere ? std::string() : holder->Host};
        if (holder->Since) {
            told.Unmarked = std::chrono::duration_cast<std::chrono::seconds>(Ground.Now() - *holder->Since);
        }
        return told;
    }
};

/// The lock file of one folder, open as `folder`: made exclusively, held open, checked against its name and marked
/// while this run holds it; or, while another run holds it, watched.
class InstanceLock::LockFile {
public:
    enum class Outcome {
        Held,
        /// Another run holds it.
        Refused,
        /// The folder is this run's, but no lock file can be made in it: it is full or read-only, or what stands at
        /// the name can neither be used nor moved aside.
        Without,
        /// What stands at the name could not be told: nothing is taken, and it is looked at again.
        Unsure,
    };

    LockFile(Descriptor folder, std::string path, Shared& shared)
        : _folder(std::move(folder)),
          _path(std::move(path)),
          _shared(shared),
          _run(fmt::format("{:08x}{:08x}", std::random_device()(), std::random_device()())) {}
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() = default;

    int Folder() const { return _folder.Get(); }
    bool IsHeld() const { return bool(_held); }
    bool IsLost() const { return _isLost; }

    /// Looks at what stands at the name, after the folder's own lock answered so, and takes it if it can. A refusal
    /// is told to `Refuser`.
    Outcome Take(Locking folderLocking) {
        _folderLocking = folderLocking;
        _lastTry = Now();
        for (int attempt = 0; attempt < 4; ++attempt) {
            AtName found = LookAt(Folder());
            switch (found.What) {
                case AtName::Kind::Nothing:
                    if (const Placed placed = Make(); placed != Placed::Taken) return OutcomeOf(placed);
                    continue;
                case AtName::Kind::Stranger:
                    if (PutStrangerAside()) continue;
                    return Unguarded();
                case AtName::Kind::Unknown:
                    // Nothing is taken on a look that told nothing: looked at again, as a lock that may be held.
                    Refuse({.Host = "another machine", .Since = Now()});
                    return Outcome::Unsure;
                case AtName::Kind::LockFile: break;
            }
            if (const std::optional<Shared::Holder> holder = Judge(found)) {
                Refuse(*holder);
                return Outcome::Refused;
            }
            if (const Placed placed = TakeOver(found); placed != Placed::Taken) return OutcomeOf(placed);
        }
        // Contended at every look: judged again at the next.
        Refuse({.Host = "another machine", .Since = Now()});
        return Outcome::Unsure;
    }

    /// While this run holds the lock file: sees that its name still leads to it, and marks it once `RefreshEvery` has
    /// passed. One removed is made again, and a stale copy or what is no lock file replaced; one of another run's
    /// means that the folder is lost. Without a lock file, one is made once it can be.
    void KeepFresh() {
        if (_isReleased || _isRefused) return;
        if (_isLost) throw FolderInUseException(LostMessage());
        if (!_held) {
            if (IsFolderGone()) return;
            if (Now() - _lastTry < RefreshEvery) return;
            const Outcome outcome = Take(_folderLocking);
            // This run plays on: what would have refused a start is no refusal of it.
            _isRefused = false;
            std::optional<Shared::Holder> holder;
            {
                const std::scoped_lock lock(_shared.Mutex);
                holder = std::exchange(_shared.Refuser, std::nullopt);
            }
            // Another run came in while this one had no lock file, and holds the folder now.
            if (outcome == Outcome::Refused) Lose(holder.value_or(Shared::Holder{.Host = "another machine"}));
            return;
        }
        // One look at the name before each write: the file held is known by its identity, which stays.
        for (int attempt = 0; attempt < 3; ++attempt) {
            struct stat named{};
            const bool isNamed =
                Heard([&] { return fstatat(Folder(), LockName.c_str(), &named, AT_SYMLINK_NOFOLLOW); }) == 0;
            if (!isNamed && errno != ENOENT) return;
            if (isNamed && files::IsSameFile(named, _heldStatus)) {
                if (Now() - _marked >= RefreshEvery) Mark();
                return;
            }
            // A folder deleted meanwhile holds nothing to keep out: the one made in its place is locked anew.
            if (!isNamed && IsFolderGone()) return;
            AtName found = LookAt(Folder());
            switch (found.What) {
                case AtName::Kind::Nothing: {
                    // Removed, by a clean-up or by hand: made again.
                    const Placed placed = Make();
                    if (placed == Placed::Taken) continue;
                    if (placed != Placed::Done) {
                        // Made again once it can be.
                        _held = {};
                        return;
                    }
                    info_log::Write(
                        fmt::format("{} in {} had gone from its name while the game held it, and is made "
                                    "again.",
                                    LockName, _path));
                    return;
                }
                case AtName::Kind::Stranger:
                    if (PutStrangerAside()) continue;
                    Unguarded();
                    _held = {};
                    return;
                case AtName::Kind::Unknown: return;
                case AtName::Kind::LockFile: break;
            }
            // A copy of an earlier lock file put back, by a sync or backup tool: this run's again, unless it is
            // another run's that may be running.
            if (!IsOverAtOnce(found)) Lose(HolderOf(found));
            Mark(true);
            return;
        }
    }

    /// Removes the lock file if its name still leads to the one that this run holds.
    void Release() {
        if (std::exchange(_isReleased, true)) return;
        if (_held && !_isLost) {
            struct stat named{};
            if (Heard([&] { return fstatat(Folder(), LockName.c_str(), &named, AT_SYMLINK_NOFOLLOW); }) == 0 &&
                files::IsSameFile(named, _heldStatus)) {
                Heard([&] { return unlinkat(Folder(), LockName.c_str(), 0); });
            }
        }
        _held = {};
    }

    /// Clears what runs of this machine that have ended left under their own names, as a kill between two steps of
    /// theirs does: only while this run holds the folder, and only what names one of them, for another machine's run
    /// may be using its names at this moment, and what a takeover moved aside may be a running game's for a moment.
    void ClearLeftovers() {
        const int copy = dup(Folder());
        if (copy < 0) return;
        const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(copy), closedir);
        if (!entries) {
            close(copy);
            return;
        }
        std::vector<std::string> leftovers;
        while (const dirent* entry = Heard([&] { return readdir(entries.get()); })) {
            if (IsSideName(entry->d_name) && std::string_view(entry->d_name).find(_run) == std::string_view::npos)
                leftovers.emplace_back(entry->d_name);
        }
        constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
        for (const std::string& leftover : leftovers) {
            const Descriptor file(Heard([&] { return openat(Folder(), leftover.c_str(), Flags); }));
            struct stat status{};
            if (!file || Heard([&] { return fstat(file.Get(), &status); }) != 0 || !S_ISREG(status.st_mode)) continue;
            const Words words = WordsOf(ReadWords(file.Get()).value_or(""));
            if (_shared.Self.IsThisMachine(words) && WordOf(words, "run") != _run && IsOverHere(words)) {
                Heard([&] { return unlinkat(Folder(), leftover.c_str(), 0); });
            }
        }
    }

    /// Reads who holds the folder, whose own lock has refused this run.
    void NoteFolderRefused() {
        _isRefused = true;
        AtName found = LookAt(Folder());
        // A look that told nothing changes nothing of what was known: a start that knew nothing looks again.
        if (found.What == AtName::Kind::Unknown) {
            const std::scoped_lock lock(_shared.Mutex);
            if (!_shared.Refuser) _shared.Refuser = Shared::Holder{.Host = "another machine", .Since = Now()};
            return;
        }
        const Words words = WordsOf(found.Text);
        if (found.What != AtName::Kind::LockFile || _shared.Self.IsThisMachine(words) || words.empty()) {
            SetRefuser({.IsHere = true});
            return;
        }
        // A lock held is a sign of life.
        SetRefuser({.Host = HostOf(words), .Since = Now()});
        _seen.reset();
    }

private:
    /// What was seen of another machine's lock file while it kept this run out.
    struct Seen {
        struct stat Status;
        std::string Text;
        TimePoint Since;
    };

    TimePoint Now() const { return _shared.Ground.Now(); }

    static Outcome OutcomeOf(Placed placed) { return placed == Placed::Done ? Outcome::Held : Outcome::Without; }

    static std::string HostOf(const Words& words) {
        std::string host = WordOf(words, "host");
        if (host.empty()) host = WordOf(words, "machine").substr(0, 8);
        return host.empty() ? "another machine" : host;
    }

    std::string SideName(std::string_view kind) const { return fmt::format("{}.{}.{}", LockName, _run, kind); }

    /// Who holds the lock file found, if a run may be running there: nothing for a lock file left by one that has
    /// ended, which is taken over.
    std::optional<Shared::Holder> Judge(const AtName& found) {
        const Words words = WordsOf(found.Text);
        const bool isHere = _shared.Self.IsThisMachine(words);
        if (IsOverAtOnce(found)) return std::nullopt;
        // Held by a run of this machine, which is running: for good.
        if (isHere) return Shared::Holder{.IsHere = true};
        // Another machine's, or words of none: over once they have stayed as they are through `StaleAfter` of this
        // run's own watching, whatever time they name. A record lock held, as NFS carries it, is a sign of life.
        const TimePoint now = Now();
        const bool isChanged = !_seen || !IsSameFile(_seen->Status, found.Status, true) || _seen->Text != found.Text;
        if (isChanged || _recordLocking == Locking::Refused) _seen = Seen{found.Status, found.Text, now};
        if (now - _seen->Since >= StaleAfter) return std::nullopt;
        return Shared::Holder{.Host = HostOf(words), .Since = _seen->Since};
    }

    /// Whether the lock file found was left by a run that has ended, as this machine can tell at once: one without
    /// words, which no run that writes them first leaves but one cut short by a kill; this run's own; and one of this
    /// machine, once the system's locks are free, whatever its words say, or where they prove nothing, once its process
    /// or its start has gone.
    bool IsOverAtOnce(const AtName& found) {
        const Words words = WordsOf(found.Text);
        // Told before its record lock is tried, which this run's own descriptor of the same file would refuse.
        if (WordOf(words, "run") == _run) return true;
        _recordLocking = _shared.Ground.Lock(found.File.Get(), false);
        if (_recordLocking == Locking::Refused) return false;
        if (found.Text.empty()) return true;
        if (!_shared.Self.IsThisMachine(words)) return false;
        return _recordLocking == Locking::Taken ? IsOverHere(words) : IsEndedHere(words);
    }

    /// Whether the run of this machine that the words name is over, while this run holds the folder's lock: it is,
    /// unless the file system keeps no locks.
    bool IsOverHere(const Words& words) const { return _folderLocking == Locking::Taken || IsEndedHere(words); }

    /// Whether the run of this machine that the words name has ended, by its start and its process.
    bool IsEndedHere(const Words& words) const {
        if (!_shared.Self.IsThisStart(words)) return true;
        const int64_t process = NumberOf(words, "process");
        return process <= 0 || process == getpid() || (kill(pid_t(process), 0) != 0 && errno == ESRCH);
    }

    /// Moves the stale lock file to a name of this run's own, sees that it is the very file judged, unchanged, and
    /// only then puts this run's in its place: of two runs that take one stale lock over at once, one does.
    Placed TakeOver(const AtName& judged) {
        const std::string aside = SideName("old");
        Heard([&] { return unlinkat(Folder(), aside.c_str(), 0); });
        if (Heard([&] { return renameat(Folder(), LockName.c_str(), Folder(), aside.c_str()); }) != 0) {
            // Gone already: its game quit, or another run moved it first, and the first to make its own holds it.
            return errno == ENOENT ? Make() : Placed::Failed;
        }
        if (!IsAsJudged(aside, judged)) {
            // Another run's, made or marked meanwhile: put back, and judged again.
            PlaceExclusively(Folder(), aside, LockName);
            Heard([&] { return unlinkat(Folder(), aside.c_str(), 0); });
            return Placed::Taken;
        }
        const Placed placed = Make();
        // The lock file of a run that has ended is the game's own.
        Heard([&] { return unlinkat(Folder(), aside.c_str(), 0); });
        return placed;
    }

    /// This run's words, for a new mark.
    std::string NewWords() {
        const MachineWords& self = _shared.Self;
        return fmt::format("machine {}\nboot {}\nhost {}\nprocess {}\nrun {}\nmark {}\ntime {}\n", self.Id, self.Boot,
                           self.Host, getpid(), _run, ++_marks, SecondsNow());
    }

    /// Whether the file moved to the name `aside` is the lock file judged, unchanged: by its identity, and by its words
    /// read anew, since a network client may tell the identity and times of what it last saw under the name that
    /// was moved, whatever the server holds there now.
    bool IsAsJudged(const std::string& aside, const AtName& judged) {
        constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
        const Descriptor moved(Heard([&] { return openat(Folder(), aside.c_str(), Flags); }));
        struct stat status{};
        if (!moved || Heard([&] { return fstat(moved.Get(), &status); }) != 0) return false;
        return IsSameFile(status, judged.Status, true) && ReadWords(moved.Get()) == judged.Text;
    }

    /// Writes this run's words anew under a name of its own, synced, for them to be put in place.
    Descriptor WriteWords() {
        const std::string side = SideName("new");
        Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
        Descriptor file(Heard([&] {
            return openat(Folder(), side.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                          S_IRUSR | S_IWUSR | S_IRGRP);
        }));
        if (!file) return {};
        const std::string words = NewWords();
        const bool isWritten =
            Heard([&] { return pwrite(file.Get(), words.data(), words.size(), 0); }) == ssize_t(words.size()) &&
            // EINVAL: this file system has nothing to sync.
            (Heard([&] { return fsync(file.Get()); }) == 0 || errno == EINVAL);
        if (!isWritten) {
            Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
            return {};
        }
        return file;
    }

    /// Puts this run's words at the name if nothing holds it.
    Placed Make() {
        Descriptor file = WriteWords();
        if (!file) return Placed::Failed;
        const std::string side = SideName("new");
        Placed placed = PlaceExclusively(Folder(), side, LockName);
        if (placed == Placed::Done) {
            // Held open under the name itself, and the run's own name removed only once it is closed, so that a
            // network file system has no open file to hide (FUSE's ".fuse_hidden").
            constexpr int Flags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
            if (Descriptor named(Heard([&] { return openat(Folder(), LockName.c_str(), Flags); })); named) {
                file = std::move(named);
            }
            Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
            Hold(std::move(file));
            return Placed::Done;
        }
        file = {};
        Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
        if (placed != Placed::Unsupported) return placed;
        placed = MakeInPlace();
        return placed;
    }

    /// Where no name can be taken exclusively but by making a file there, the words follow the make, and a run that
    /// finds them cut short takes them for a kill's.
    Placed MakeInPlace() {
        Descriptor made(Heard([&] {
            return openat(Folder(), LockName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                          S_IRUSR | S_IWUSR | S_IRGRP);
        }));
        if (!made) return errno == EEXIST ? Placed::Taken : Placed::Failed;
        _shared.Ground.Lock(made.Get(), false);
        const std::string words = NewWords();
        const bool isWritten =
            Heard([&] { return pwrite(made.Get(), words.data(), words.size(), 0); }) == ssize_t(words.size()) &&
            (Heard([&] { return fsync(made.Get()); }) == 0 || errno == EINVAL);
        if (!isWritten) {
            Heard([&] { return unlinkat(Folder(), LockName.c_str(), 0); });
            return Placed::Failed;
        }
        Hold(std::move(made));
        return Placed::Done;
    }

    bool IsFolderGone() const {
        struct stat folder{};
        return Heard([&] { return fstat(Folder(), &folder); }) != 0 || folder.st_nlink == 0;
    }

    /// Holds the file just put at the name, known from then on by what the name leads to: on a network file system a
    /// link may show another inode than the descriptor that wrote it (sshfs numbers each name's file apart).
    void Hold(Descriptor file) {
        if (Heard([&] { return fstatat(Folder(), LockName.c_str(), &_heldStatus, AT_SYMLINK_NOFOLLOW); }) != 0)
            fstat(file.Get(), &_heldStatus);
        // The record lock of the file held before goes with its descriptor, once this one holds its own.
        _shared.Ground.Lock(file.Get(), false);
        _held = std::move(file);
        _marked = Now();
        SetUnguarded(false);
    }

    /// Writes the words anew and renames them over the name: the name leads to the new file, which this run holds from
    /// then on. A mark that fails is tried again at the next. `isReplacing` for a name that leads to another file.
    void Mark(bool isReplacing = false) {
        // A game before this one marked the file in place, and took one over so too.
        if (!isReplacing) {
            AtName found;
            found.Text = ReadWords(_held.Get()).value_or("");
            const std::string run = WordOf(WordsOf(found.Text), "run");
            if (!run.empty() && run != _run) Lose(HolderOf(found));
        }
        Descriptor file = WriteWords();
        if (!file) return;
        const std::string side = SideName("new");
        if (Heard([&] { return renameat(Folder(), side.c_str(), Folder(), LockName.c_str()); }) != 0) {
            Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
            return;
        }
        Hold(std::move(file));
    }

    Outcome Unguarded() {
        SetUnguarded(true);
        return Outcome::Without;
    }

    void SetUnguarded(bool isUnguarded) {
        const std::scoped_lock lock(_shared.Mutex);
        if (isUnguarded && !_shared.IsUnguarded) {
            info_log::Write(
                fmt::format("What stands at {} in {} can neither be used nor moved aside: other machines "
                            "that share the folder are not kept out.",
                            LockName, _path));
        }
        _shared.IsUnguarded = isUnguarded;
    }

    bool PutStrangerAside() {
        const std::optional<std::string> kept = MoveAside(Folder());
        if (kept) {
            info_log::Write(fmt::format("{} in {} is no lock file of the game's, and is kept as it is as {}.", LockName,
                                        _path, *kept));
        }
        return kept.has_value();
    }

    void Refuse(const Shared::Holder& holder) {
        _isRefused = true;
        SetRefuser(holder);
    }

    void SetRefuser(Shared::Holder holder) {
        const std::scoped_lock lock(_shared.Mutex);
        _shared.Refuser = std::move(holder);
    }

    Shared::Holder HolderOf(const AtName& found) const {
        const Words words = WordsOf(found.Text);
        return {.Host = HostOf(words), .IsHere = _shared.Self.IsThisMachine(words)};
    }

    [[noreturn]] void Lose(Shared::Holder holder) {
        {
            const std::scoped_lock lock(_shared.Mutex);
            _shared.LostTo = std::move(holder);
        }
        _isLost = true;
        _held = {};
        throw FolderInUseException(LostMessage());
    }

    std::string LostMessage() const {
        return fmt::format(
            "Another game has taken over the data folder {}, and nothing is saved into it while that "
            "game has it.",
            _path);
    }

public:
    /// Once the refusal has ended, for a look that takes the folder.
    void EndRefusal() { _isRefused = false; }
    Locking FolderLocking() const { return _folderLocking; }

private:
    Descriptor _folder;
    std::string _path;
    Shared& _shared;
    /// This run's own mark, which no other run's lock file holds.
    std::string _run;
    int64_t _marks = 0;
    /// What the folder's own lock answered.
    Locking _folderLocking = Locking::NotKept;
    /// What the record lock of the lock file last judged answered.
    Locking _recordLocking = Locking::NotKept;
    /// The lock file at the name, while this run holds it, and what tells it from others.
    Descriptor _held;
    struct stat _heldStatus{};
    TimePoint _marked{};
    /// When the name was last looked at to take it.
    TimePoint _lastTry{};
    std::optional<Seen> _seen;
    bool _isRefused = false;
    bool _isLost = false;
    bool _isReleased = false;
};

const InstanceLock::Machine& InstanceLock::ThisMachine() {
    // Without a machine id, as in some containers, its name tells it.
    static const Machine machine = [] {
        Machine made{.Host = HostName(), .Boot = FirstLineOf("/proc/sys/kernel/random/boot_id")};
        made.Id = FirstLineOf("/etc/machine-id");
        if (made.Id.empty()) made.Id = "named " + made.Host;
        return made;
    }();
    return machine;
}

bool InstanceLock::IsOwnName(std::string_view name) {
    return name == FileName || IsSideName(name);
}

InstanceLock::InstanceLock(std::string folder, Ground ground)
    : _folder(std::move(folder)), _shared(std::make_shared<Shared>(std::move(ground))) {}

int InstanceLock::LockFolder(std::error_code& fault, Locking& locking) {
    const int descriptor = OpenFolder(_folder, fault);
    if (descriptor < 0) return descriptor;
    locking = _shared->Ground.Lock(descriptor, true);
    if (locking == Locking::Refused) {
        close(descriptor);
        throw FolderInUseException(InUseMessage(_folder));
    }
    return descriptor;
}

std::error_code InstanceLock::Take() {
    std::error_code fault;
    const int descriptor = OpenFolder(_folder, fault);
    if (descriptor < 0) return fault;
    const Locking locking = _shared->Ground.Lock(descriptor, true);
    auto file = std::make_unique<LockFile>(Descriptor(dup(descriptor)), _folder, *_shared);
    if (locking == Locking::Refused) {
        file->NoteFolderRefused();
        _shared->File = std::move(file);
        const std::optional<FolderHolder> refuser = Refuser();
        // Another machine's game may end, and its lock with it: watched.
        if (IsWatching()) {
            _watched = descriptor;
        } else {
            close(descriptor);
        }
        throw FolderInUseException(InUseMessage(_folder, refuser ? refuser->Host : std::string()));
    }
    _held.push_back(descriptor);
    const LockFile::Outcome outcome = file->Take(locking);
    _shared->File = std::move(file);
    if (outcome == LockFile::Outcome::Refused || outcome == LockFile::Outcome::Unsure) {
        const std::optional<FolderHolder> refuser = Refuser();
        // A running game of this machine keeps this run out for good, and needs no lock of this run's in the way.
        if (!IsWatching()) {
            close(descriptor);
            _held.pop_back();
            _shared->File.reset();
        }
        throw FolderInUseException(InUseMessage(_folder, refuser ? refuser->Host : std::string()));
    }
    if (outcome == LockFile::Outcome::Held) _shared->File->ClearLeftovers();
    return fault;
}

bool InstanceLock::Watch() {
    LockFile* file = _shared->File.get();
    if (!file || !IsWatching()) return false;
    Locking locking = file->FolderLocking();
    if (_watched >= 0) {
        locking = _shared->Ground.Lock(_watched, true);
        if (locking == Locking::Refused) {
            file->NoteFolderRefused();
            return false;
        }
        _held.push_back(std::exchange(_watched, -1));
    }
    const LockFile::Outcome outcome = file->Take(locking);
    if (outcome == LockFile::Outcome::Refused || outcome == LockFile::Outcome::Unsure) return false;
    file->EndRefusal();
    ForgetRefuser();
    if (outcome == LockFile::Outcome::Held) file->ClearLeftovers();
    return true;
}

void InstanceLock::ForgetRefuser() {
    const std::scoped_lock lock(_shared->Mutex);
    _shared->Refuser.reset();
}

void InstanceLock::LetGo() {
    // Its descriptor of the folder holds the folder's lock too.
    if (_shared->File) _shared->File->Release();
    _shared->File.reset();
    for (const int descriptor : std::exchange(_held, {}))
        close(descriptor);
    if (_watched >= 0) close(std::exchange(_watched, -1));
    ForgetRefuser();
}

bool InstanceLock::IsHeld() const {
    return _shared->File && _shared->File->IsHeld();
}

void InstanceLock::KeepFresh() {
    if (_shared->File) _shared->File->KeepFresh();
}

std::function<void()> InstanceLock::Releaser() const {
    return [shared = _shared] {
        if (shared->File) shared->File->Release();
    };
}

std::optional<FolderHolder> InstanceLock::Refuser() const {
    const std::scoped_lock lock(_shared->Mutex);
    return _shared->Tell(_shared->Refuser);
}

bool InstanceLock::IsWatching() const {
    const std::scoped_lock lock(_shared->Mutex);
    return _shared->Refuser && !_shared->Refuser->IsHere;
}

std::optional<FolderHolder> InstanceLock::LostTo() const {
    const std::scoped_lock lock(_shared->Mutex);
    return _shared->Tell(_shared->LostTo);
}

bool InstanceLock::IsUnguarded() const {
    const std::scoped_lock lock(_shared->Mutex);
    return _shared->IsUnguarded;
}

std::chrono::milliseconds InstanceLock::LookEvery(bool isWatching) const {
    if (_shared->Ground.LookEvery) return *_shared->Ground.LookEvery;
    return isWatching ? WatchEvery : RefreshEvery;
}

InstanceLock::~InstanceLock() {
    // The lock file goes with the last work that holds it, on a writer's thread that a silent folder may hold still.
    for (const int descriptor : _held)
        close(descriptor);
    if (_watched >= 0) close(_watched);
}

void InstanceLock::SetForeignFolderCheck(ForeignFolderCheck check) {
    const std::scoped_lock lock(_checkMutex);
    _isForeign = std::move(check);
}

std::optional<FolderVerdict> InstanceLock::Hold() {
    struct stat current{};
    if (stat(_folder.c_str(), &current) != 0) return std::nullopt;
    // A folder deleted since is let go; one moved away and back, or uncovered again, is found among the rest.
    std::erase_if(_held, [](int descriptor) {
        struct stat held{};
        const bool isGone = fstat(descriptor, &held) != 0 || held.st_nlink == 0;
        if (isGone) close(descriptor);
        return isGone;
    });
    const auto isCurrent = [&](int descriptor) {
        struct stat held{};
        return fstat(descriptor, &held) == 0 && files::IsSameFile(held, current);
    };
    if (const auto found = std::ranges::find_if(_held, isCurrent); found != _held.end()) {
        // Held before, as one moved away and back: its lock file is made again there, where the one of the folder
        // that stood in its place meanwhile went with that folder.
        if (_shared->File && !isCurrent(_shared->File->Folder())) {
            auto file = std::make_unique<LockFile>(Descriptor(dup(*found)), _folder, *_shared);
            if (const LockFile::Outcome outcome = file->Take(_shared->File->FolderLocking());
                outcome != LockFile::Outcome::Refused && outcome != LockFile::Outcome::Unsure) {
                _shared->File->Release();
                _shared->File = std::move(file);
            } else {
                ForgetRefuser();
            }
        }
        return std::nullopt;
    }
    // One that cannot be opened, as the first one at start, is not locked, and the write finds out what it allows.
    std::error_code ignored;
    Locking locking = Locking::NotKept;
    int descriptor = -1;
    try {
        descriptor = LockFolder(ignored, locking);
    } catch (const FolderInUseException&) {
        // This game is the one running: the folder now in its folder's place is another one's.
        throw FolderInUseException(fmt::format(
            "The data folder {} has been replaced by one that another running game holds, and nothing is saved into "
            "it while that game has it.",
            _folder));
    }
    if (descriptor < 0) return std::nullopt;
    FolderVerdict verdict;
    try {
        verdict = CheckIsOurs(descriptor);
    } catch (...) {
        close(descriptor);
        throw;
    }
    // Its lock file is taken once it is known to be this game's, for nothing is written into another's.
    auto file = std::make_unique<LockFile>(Descriptor(dup(descriptor)), _folder, *_shared);
    if (const LockFile::Outcome outcome = file->Take(locking);
        outcome == LockFile::Outcome::Refused || outcome == LockFile::Outcome::Unsure) {
        close(descriptor);
        // The refusal of a start it is not.
        ForgetRefuser();
        throw FolderInUseException(fmt::format(
            "The data folder {} has been replaced by one that another running game holds, and nothing is saved into "
            "it while that game has it.",
            _folder));
    }
    _held.push_back(descriptor);
    if (_shared->File) _shared->File->Release();
    _shared->File = std::move(file);
    return verdict;
}

FolderVerdict InstanceLock::CheckIsOurs(int descriptor) {
    if (!CanList(descriptor)) {
        throw FileException(fmt::format(
            "The data folder {} has been replaced by one that cannot be read, and nothing is saved into it.", _folder));
    }
    ForeignFolderCheck isForeign;
    {
        const std::scoped_lock lock(_checkMutex);
        isForeign = _isForeign;
    }
    if (!isForeign) return {};
    FolderVerdict verdict = isForeign([descriptor](const std::string& name) { return ReadInFolder(descriptor, name); });
    if (verdict.IsForeign) {
        throw FileException(fmt::format(
            "The data folder {} has been replaced by one that holds another player's savegame, and nothing is saved "
            "into it until this game's own folder is back.",
            _folder));
    }
    return verdict;
}

}  // namespace homeroom::files
