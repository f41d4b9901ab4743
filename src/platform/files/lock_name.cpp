#include "platform/files/lock_name.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>

#include "platform/files/folder_descriptor.h"

namespace homeroom::files::lock_name {
namespace {

/// An id of the machine in a form that tells nothing of it: the machine's id is meant to stay on the machine, and the
/// folder may be shared or synced. Keyed for this game, so that it matches no other program's hash of the same id.
std::string KeyedHash(std::string_view id) {
    const QByteArray hash = QMessageAuthenticationCode::hash(QByteArray(id.data(), qsizetype(id.size())),
                                                             QByteArray("homeroom-lock"), QCryptographicHash::Sha256);
    return hash.left(16).toHex().toStdString();
}

}  // namespace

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

bool IsSameFile(const struct stat& one, const struct stat& other, bool isUnchanged) {
    return files::IsSameFile(one, other) &&
           (!isUnchanged || (one.st_size == other.st_size && one.st_mtim.tv_sec == other.st_mtim.tv_sec &&
                             one.st_mtim.tv_nsec == other.st_mtim.tv_nsec));
}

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

std::optional<std::string> ReadWordsAt(int folder, const std::string& name) {
    constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    const Descriptor file(Heard([&] { return openat(folder, name.c_str(), Flags); }));
    if (!file) return std::nullopt;
    return ReadWords(file.Get());
}

bool MayBeWords(std::string_view text) {
    constexpr std::string_view First = "machine ";
    return text.starts_with(First) || First.starts_with(text);
}

AtName LookAt(int folder, const StatusSeen& seen, const std::string& name) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        AtName found;
        const int looked = Heard([&] { return fstatat(folder, name.c_str(), &found.Status, AT_SYMLINK_NOFOLLOW); });
        if (looked == 0 && seen) seen(found.Status);
        if (looked != 0) {
            if (errno == ENOENT) return found;
            // A name that may not be looked at is of no use to the lock; any other failure tells nothing of it.
            found.What = errno == EACCES ? AtName::Kind::Stranger : AtName::Kind::Unknown;
            return found;
        }
        found.What = AtName::Kind::Stranger;
        if (!S_ISREG(found.Status.st_mode) || found.Status.st_size > MostWords) return found;
        constexpr int Flags = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
        Descriptor file(Heard([&] { return openat(folder, name.c_str(), O_RDWR | Flags); }));
        // One that this run may only read is read all the same: a read-only folder's, or the game's own whose
        // permissions were taken away, which its words tell from another owner's.
        if (!file && (errno == EROFS || errno == EACCES || errno == EPERM)) {
            file = Descriptor(Heard([&] { return openat(folder, name.c_str(), O_RDONLY | Flags); }));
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
        if (seen) seen(opened);
        // Replaced meanwhile, where the file system tells it.
        if (!IsSameFile(opened, found.Status, false)) continue;
        std::optional<std::string> text = ReadWords(file.Get());
        if (!text) {
            // Grown past a lock file's size meanwhile, or a read that failed.
            if (Heard([&] { return fstat(file.Get(), &opened); }) == 0 && opened.st_size > MostWords) return found;
            return {.What = AtName::Kind::Unknown};
        }
        found.Status = opened;
        // Bytes that no run wrote, which no wait would ever see change.
        if (!MayBeWords(*text)) return found;
        found.What = AtName::Kind::LockFile;
        found.File = std::move(file);
        found.Text = std::move(*text);
        return found;
    }
    return {.What = AtName::Kind::Unknown};
}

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
    int first = 1;
    return TakeFreeKeptName(
        LockName, first,
        [folder](const std::string& kept) {
            if (Heard([&] { return renameat2(folder, LockName.c_str(), folder, kept.c_str(), RENAME_NOREPLACE); }) ==
                0) {
                return KeptNameTry::Taken;
            }
            if (errno == EEXIST) return KeptNameTry::Held;
            const bool canRefuse = errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP;
            // A name held is passed over, however the failure said so; where nothing can be renamed only into a free
            // name, the rename follows the look at once.
            struct stat status{};
            if (Heard([&] { return fstatat(folder, kept.c_str(), &status, AT_SYMLINK_NOFOLLOW); }) == 0) {
                return KeptNameTry::Held;
            }
            if (canRefuse || errno != ENOENT) return KeptNameTry::Failed;
            return Heard([&] { return renameat(folder, LockName.c_str(), folder, kept.c_str()); }) == 0
                       ? KeptNameTry::Taken
                       : KeptNameTry::Failed;
        },
        1000);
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

namespace {

/// The fields of /proc/<process>/stat after the process's name, which may hold any byte but its last ")".
std::vector<std::string> StatusFields(int64_t process) {
    std::ifstream file(fmt::format("/proc/{}/stat", process));
    const std::string text(std::istreambuf_iterator<char>(file), {});
    const size_t named = text.rfind(')');
    if (named == std::string::npos) return {};
    std::istringstream rest(text.substr(named + 1));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;)
        fields.push_back(field);
    return fields;
}

/// The time of the process's start, the 22nd field of its status, the 20th after its name; -1 for one that has ended,
/// also one that a kill has ended and whose parent has not yet heard of it (its state "Z"), or that is ending ("X").
int64_t StartOf(int64_t process) {
    const std::vector<std::string> fields = StatusFields(process);
    if (fields.size() < 20 || fields[0] == "Z" || fields[0] == "X") return -1;
    try {
        return std::stoll(fields[19]);
    } catch (const std::logic_error&) {
        return -1;
    }
}

std::string NameOf(const std::string& process) {
    std::ifstream file(fmt::format("/proc/{}/comm", process));
    std::string name;
    std::getline(file, name);
    return name;
}

}  // namespace

int64_t ProcessStarted() {
    static const int64_t started = StartOf(getpid());
    return started;
}

bool IsRunningGame(int64_t process, int64_t started) {
    if (process <= 0) return false;
    if (started >= 0) return StartOf(process) == started;
    // A game before that named no start: a process of this game's name.
    if (StartOf(process) < 0) return false;
    const std::string name = NameOf(std::to_string(process));
    return !name.empty() && name == NameOf("self");
}

MachineWords::MachineWords(const InstanceLock::Machine& machine)
    : Host(machine.Host),
      Id(KeyedHash(machine.Id)),
      Boot(KeyedHash(machine.Boot)),
      Processes(machine.Processes),
      RawId(machine.Id),
      RawBoot(machine.Boot) {}

bool MachineWords::IsAmongOwnProcesses(const Words& words) const {
    const std::string processes = WordOf(words, "processes");
    return processes.empty() || processes == Processes;
}

bool MachineWords::IsThisMachine(const Words& words) const {
    const std::string machine = WordOf(words, "machine");
    return !machine.empty() && (machine == Id || machine == RawId);
}

bool MachineWords::IsThisStart(const Words& words) const {
    const std::string boot = WordOf(words, "boot");
    return !boot.empty() && (boot == Boot || boot == RawBoot);
}

}  // namespace homeroom::files::lock_name
