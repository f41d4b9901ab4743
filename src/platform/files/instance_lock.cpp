#include "platform/files/instance_lock.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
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

#include "platform/files/folder_descriptor.h"

namespace homeroom::files {
namespace {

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

/// What the system's locks answer: only a lock that another holds is a refusal. Neither a file system without locks
/// nor a folder that cannot be made is a reason to refuse the game here.
bool SystemLock(int descriptor, bool isFolder) {
    if (isFolder) {
        const int locked = flock(descriptor, LOCK_EX | LOCK_NB);
        HeardFromFolder();
        return locked == 0 || errno != EWOULDBLOCK;
    }
    // A record lock of the open file itself, which NFS carries to its server, so that its other clients see it too.
    struct flock range{};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    const int locked = fcntl(descriptor, F_OFD_SETLK, &range);
    HeardFromFolder();
    return locked == 0 || (errno != EAGAIN && errno != EACCES);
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

/// What tells this machine from others sharing the folder, and this start of it from earlier ones. Without a machine
/// id, as in some containers, its name does.
struct Machine {
    std::string Host = HostName();
    std::string Id = FirstLineOf("/etc/machine-id").empty() ? "named " + Host : FirstLineOf("/etc/machine-id");
    std::string Boot = FirstLineOf("/proc/sys/kernel/random/boot_id");
};

const Machine& ThisMachine() {
    static const Machine machine;
    return machine;
}

int64_t SecondsNow() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

/// The words of a lock file, "<key> <value>" a line. Only whole lines count: a read cut short, as by a network
/// client that still holds the size of an earlier, shorter lock file, would otherwise give a time of a few digits
/// of the true one, long past, and so take the lock of a game that is running.
std::map<std::string, std::string> WordsOf(std::string_view text) {
    std::map<std::string, std::string> words;
    for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        const std::string_view line = text.substr(0, end);
        if (const size_t space = line.find(' '); space != std::string_view::npos)
            words.emplace(line.substr(0, space), line.substr(space + 1));
        text.remove_prefix(end + 1);
    }
    return words;
}

int64_t NumberOf(const std::map<std::string, std::string>& words, const std::string& key) {
    const auto found = words.find(key);
    if (found == words.end()) return -1;
    try {
        return std::stoll(found->second);
    } catch (const std::logic_error&) {
        return -1;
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

/// The lock file, made exclusively, and kept open and fresh while this run holds it.
class InstanceLock::LockFile {
public:
    /// Takes the lock file of the folder open as `folder`. Nothing where none can be made or opened, which is no
    /// reason to refuse the game either. Throws `FolderInUseException`.
    static std::unique_ptr<LockFile> Take(int folder, const std::string& path, const LockCall& lock) {
        const std::string name(FileName);
        for (int attempt = 0; attempt < 3; ++attempt) {
            bool isMade = true;
            constexpr int Flags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
            int descriptor = openat(folder, name.c_str(), Flags | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR | S_IRGRP);
            HeardFromFolder();
            // A network file system may answer an exclusive make of a file that is there with another failure than
            // EEXIST (an SFTP server's "failure"): whatever stops the make, the file that may be there is opened.
            if (descriptor < 0) {
                isMade = false;
                descriptor = openat(folder, name.c_str(), Flags);
                HeardFromFolder();
                // Removed meanwhile, by a run that ended: made anew.
                if (descriptor < 0 && errno == ENOENT) continue;
            }
            if (descriptor < 0) return nullptr;
            struct stat status{};
            const bool isPlain = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1;
            HeardFromFolder();
            // Whatever else stands at its name is left as it is, and not written through.
            if (!isPlain) {
                close(descriptor);
                return nullptr;
            }
            if (!lock(descriptor, false)) {
                close(descriptor);
                throw FolderInUseException(InUseMessage(path));
            }
            if (!isMade) {
                const auto words = WordsOf(ReadWords(descriptor));
                if (IsLive(words, status.st_mtim.tv_sec)) {
                    close(descriptor);
                    const auto host = words.find("host");
                    const bool isElsewhere = words.contains("machine") && words.at("machine") != ThisMachine().Id;
                    throw FolderInUseException(
                        InUseMessage(path, isElsewhere && host != words.end() ? host->second : std::string()));
                }
            }
            auto file = std::unique_ptr<LockFile>(new LockFile(dup(folder), descriptor, path));
            if (file->Mark(isMade)) return file;
            // A folder too full for a few words.
            if (isMade) unlinkat(folder, name.c_str(), 0);
            return nullptr;
        }
        return nullptr;
    }

    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() {
        close(_descriptor);
        if (_folder >= 0) close(_folder);
    }

    bool IsLost() const { return _isLost; }

    void KeepFresh() {
        if (_isReleased) return;
        if (_isLost) throw FolderInUseException(LostMessage());
        const auto now = std::chrono::steady_clock::now();
        if (now - _marked < RefreshEvery) return;
        const auto words = WordsOf(ReadWords(_descriptor));
        // Words that cannot be read now are no sign that another run has it.
        if (!words.empty() && words.contains("run") && words.at("run") != _run) {
            _isLost = true;
            throw FolderInUseException(LostMessage());
        }
        Mark();
    }

    void Release() {
        if (_isLost || _isReleased) return;
        _isReleased = true;
        const auto words = WordsOf(ReadWords(_descriptor));
        if (words.contains("run") && words.at("run") != _run) return;
        unlinkat(_folder, std::string(FileName).c_str(), 0);
        HeardFromFolder();
    }

private:
    LockFile(int folder, int descriptor, std::string path)
        : _folder(folder),
          _descriptor(descriptor),
          _path(std::move(path)),
          _run(fmt::format("{:08x}{:08x}", std::random_device()(), std::random_device()())) {}

    static std::string ReadWords(int descriptor) {
        char text[4096];
        const ssize_t count = pread(descriptor, text, sizeof text, 0);
        HeardFromFolder();
        return count > 0 ? std::string(text, count) : std::string();
    }

    /// Whether the words name a run that may be running still. A run of this machine is told by its process, and one
    /// from before the machine last started has ended; another machine's by the time that it keeps fresh. Words that
    /// cannot be read, as of a run cut between making the file and writing it, are judged by the file's time.
    static bool IsLive(const std::map<std::string, std::string>& words, int64_t modified) {
        const Machine& machine = ThisMachine();
        const int64_t time = NumberOf(words, "time");
        const int64_t stale = std::chrono::duration_cast<std::chrono::seconds>(StaleAfter).count();
        if (time < 0) return std::abs(SecondsNow() - modified) < stale;
        const auto word = [&](const std::string& key) { return words.contains(key) ? words.at(key) : std::string(); };
        if (word("machine") == machine.Id) {
            if (word("boot") != machine.Boot) return false;
            // This process's own is left from a lock that it no longer holds.
            const int64_t process = NumberOf(words, "process");
            if (process <= 0 || process == getpid() || (kill(pid_t(process), 0) != 0 && errno == ESRCH)) return false;
        }
        return std::abs(SecondsNow() - time) < stale;
    }

    /// Writes the words anew, with the time now. A reader that finds them torn judges them by the file's time, which
    /// this write has just made fresh. A file just made holds nothing to cut, and needs no sync at once: until its
    /// words reach other machines, its time, as fresh, keeps them out, and every later mark syncs.
    bool Mark(bool isNew = false) {
        const Machine& machine = ThisMachine();
        const std::string words = fmt::format("machine {}\nboot {}\nhost {}\nprocess {}\nrun {}\ntime {}\n", machine.Id,
                                              machine.Boot, machine.Host, getpid(), _run, SecondsNow());
        const bool isWritten = (isNew || ftruncate(_descriptor, 0) == 0) &&
                               pwrite(_descriptor, words.data(), words.size(), 0) == ssize_t(words.size());
        HeardFromFolder();
        // EINVAL: this file system has nothing to sync.
        const bool isSynced = isWritten && (isNew || fsync(_descriptor) == 0 || errno == EINVAL);
        if (!isNew) HeardFromFolder();
        if (isSynced) _marked = std::chrono::steady_clock::now();
        return isSynced;
    }

    std::string LostMessage() const {
        return fmt::format(
            "Another game has taken over the data folder {} while this one was silent, and nothing is saved into it "
            "while that game has it.",
            _path);
    }

    int _folder;
    int _descriptor;
    std::string _path;
    /// This run's own mark, which no other run's lock file holds.
    std::string _run;
    std::chrono::steady_clock::time_point _marked = std::chrono::steady_clock::now();
    bool _isLost = false;
    bool _isReleased = false;
};

/// The lock file that this run holds now, if any: the one of the folder found in the data folder's place last.
struct InstanceLock::Held {
    std::unique_ptr<LockFile> File;
};

InstanceLock::InstanceLock(std::string folder, LockCall lock)
    : _folder(std::move(folder)),
      _lock(lock ? std::move(lock) : LockCall(SystemLock)),
      _lockFile(std::make_shared<Held>()) {}

int InstanceLock::LockFolder(std::error_code& fault) {
    const int descriptor = OpenFolder(_folder, fault);
    if (descriptor >= 0 && !_lock(descriptor, true)) {
        close(descriptor);
        throw FolderInUseException(InUseMessage(_folder));
    }
    return descriptor;
}

std::error_code InstanceLock::Take() {
    std::error_code fault;
    const int descriptor = LockFolder(fault);
    if (descriptor < 0) return fault;
    _held.push_back(descriptor);
    _lockFile->File = LockFile::Take(descriptor, _folder, _lock);
    return fault;
}

bool InstanceLock::IsHeld() const {
    return _lockFile->File != nullptr;
}

void InstanceLock::KeepFresh() {
    if (_lockFile->File) _lockFile->File->KeepFresh();
}

std::function<void()> InstanceLock::FreshKeeper() const {
    // The loss is told once here; every write after it fails with it.
    return [held = _lockFile] {
        if (held->File && !held->File->IsLost()) held->File->KeepFresh();
    };
}

std::function<void()> InstanceLock::Releaser() const {
    return [held = _lockFile] {
        if (held->File) held->File->Release();
    };
}

InstanceLock::~InstanceLock() {
    // The lock file goes with the last work that holds it, on a writer's thread that a silent folder may hold still.
    for (const int descriptor : _held)
        close(descriptor);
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
    const auto found = std::ranges::find_if(_held, [&](int descriptor) {
        struct stat held{};
        return fstat(descriptor, &held) == 0 && IsSameFile(held, current);
    });
    if (found != _held.end()) return std::nullopt;
    // One that cannot be opened, as the first one at start, is not locked, and the write finds out what it allows.
    std::error_code ignored;
    int descriptor = -1;
    try {
        descriptor = LockFolder(ignored);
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
    std::unique_ptr<LockFile> file;
    try {
        file = LockFile::Take(descriptor, _folder, _lock);
    } catch (const FolderInUseException&) {
        close(descriptor);
        throw FolderInUseException(fmt::format(
            "The data folder {} has been replaced by one that another running game holds, and nothing is saved into "
            "it while that game has it.",
            _folder));
    }
    _held.push_back(descriptor);
    if (file) {
        if (_lockFile->File) _lockFile->File->Release();
        _lockFile->File = std::move(file);
    }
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
