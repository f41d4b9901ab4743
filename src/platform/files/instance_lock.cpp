#include "platform/files/instance_lock.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "platform/files/folder_descriptor.h"
#include "platform/files/lock_file.h"

namespace homeroom::files {
namespace {

using lock_name::Descriptor;
using lock_name::Heard;
using lock_name::StatusSeen;
using Locking = InstanceLock::Locking;

// The folder itself is locked, since a full or read-only one may not take a lock file. `fault` tells why one that
// cannot be opened could not be made or opened.
int OpenFolder(const std::string& folder, std::error_code& fault) {
    fault.clear();
    // Made only where it is not there: on a slow folder each look costs a round trip.
    int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) return descriptor;
    std::filesystem::create_directories(folder, fault);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    if (gethostname(name, sizeof name - 1) != 0) return std::string(FolderHolder::UnnamedHost);
    return name;
}

/// Whether the file system of the open folder numbers its files by what they are, as the kernel's own disk and memory
/// file systems do, so that an identity tells one folder from another; those on FUSE (sshfs among them) and network
/// file systems may number them by path, or as a server says.
bool HasOwnNumbers(int folder) {
    struct statfs system{};
    if (fstatfs(folder, &system) != 0) return false;
    switch (system.f_type) {
        case EXT4_SUPER_MAGIC:
        case BTRFS_SUPER_MAGIC:
        case XFS_SUPER_MAGIC:
        case F2FS_SUPER_MAGIC:
        case TMPFS_MAGIC:
        case OVERLAYFS_SUPER_MAGIC: return true;
        default: return false;
    }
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

}  // namespace

const InstanceLock::Machine& InstanceLock::ThisMachine() {
    // Without a machine id, as in some containers, its name tells it.
    static const Machine machine = [] {
        Machine made{.Host = HostName(), .Boot = FirstLineOf("/proc/sys/kernel/random/boot_id")};
        made.Id = FirstLineOf("/etc/machine-id");
        std::error_code unknown;
        made.Processes = std::filesystem::read_symlink("/proc/self/ns/pid", unknown).string();
        if (made.Id.empty()) made.Id = "named " + made.Host;
        return made;
    }();
    return machine;
}

bool InstanceLock::IsOwnName(std::string_view name) {
    return name == FileName || lock_name::IsSideName(name);
}

InstanceLock::InstanceLock(std::string folder, Ground ground) : _folder(std::move(folder)) {
    if (!ground.Lock) ground.Lock = SystemLock;
    if (!ground.Now) ground.Now = [] { return std::chrono::steady_clock::now(); };
    _shared = std::make_shared<Shared>(std::move(ground));
}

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
    if (outcome == LockFile::Outcome::Held) _shared->File->ClearLeftoversLater();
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
    if (outcome == LockFile::Outcome::Held) file->ClearLeftoversLater();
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

int InstanceLock::OpenHeldFolder() const {
    return _held.empty() ? -1 : fcntl(_held.back(), F_DUPFD_CLOEXEC, 0);
}

bool InstanceLock::IsHeld() const {
    return _shared->File && _shared->File->IsHeld();
}

void InstanceLock::KeepFresh() {
    if (!_shared->File) return;
    // A lock file gone from its name may be gone with its folder, whose place another may have taken where the folder
    // held is known by its path (a FUSE or network file system): its lock is made again only where this game may write.
    LockFile& file = *_shared->File;
    file.KeepFresh([&] { CheckIsOurs(file.Folder()); });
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

bool InstanceLock::IsProvenAtPath(int held) {
    if (!_shared->File || !_shared->File->IsHeld()) return true;
    if (!_hasOwnNumbers) _hasOwnNumbers = !_shared->Ground.Status && HasOwnNumbers(held);
    if (*_hasOwnNumbers) return true;
    // Through the path, as the next write goes; a look that tells nothing tells nothing against it.
    const std::string name = _folder + "/" + std::string(FileName);
    const lock_name::AtName found = lock_name::LookAt(AT_FDCWD, _shared->Ground.Status, name);
    return found.What == lock_name::AtName::Kind::Unknown || _shared->File->IsThisRuns(found);
}

void InstanceLock::CheckHeldAtPath(int held) {
    if (IsProvenAtPath(held)) return;
    const Descriptor folder(open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) CheckIsOurs(folder.Get());
}

bool InstanceLock::IsAtPath(int folder) {
    struct stat current{};
    struct stat open{};
    if (stat(_folder.c_str(), &current) != 0 || fstat(folder, &open) != 0) return false;
    if (const StatusSeen& seen = _shared->Ground.Status) {
        seen(current);
        seen(open);
    }
    return files::IsSameFile(current, open) && IsProvenAtPath(folder);
}

std::optional<FolderVerdict> InstanceLock::Hold() {
    struct stat current{};
    if (stat(_folder.c_str(), &current) != 0) return std::nullopt;
    const StatusSeen& seen = _shared->Ground.Status;
    if (seen) seen(current);
    // A folder deleted since is let go; one moved away and back, or uncovered again, is found among the rest.
    std::erase_if(_held, [](int descriptor) {
        struct stat held{};
        const bool isGone = fstat(descriptor, &held) != 0 || held.st_nlink == 0;
        if (isGone) close(descriptor);
        return isGone;
    });
    const auto isCurrent = [&](int descriptor) {
        struct stat held{};
        if (fstat(descriptor, &held) != 0) return false;
        if (seen) seen(held);
        return files::IsSameFile(held, current);
    };
    if (const auto found = std::ranges::find_if(_held, isCurrent); found != _held.end()) {
        // The identity, which a FUSE or network file system numbers by path, is no proof: a folder whose lock's name
        // does not hold this run's words is this game's only if it holds no other player's savegame.
        CheckHeldAtPath(*found);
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
