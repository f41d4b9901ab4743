#include "platform/files/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Neither a file system without locks nor a folder that cannot be made is a reason to refuse the game here.
int Lock(const std::string& folder, std::error_code& fault) {
    const int descriptor = OpenFolder(folder, fault);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FolderInUseException(fmt::format("Homeroom is already running with the data folder {}.", folder));
    }
    return descriptor;
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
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

/// The path without the slashes at its end, or nothing if it is not absolute.
std::string AbsolutePath(const char* path) {
    std::string_view absolute = path && path[0] == '/' ? path : "";
    while (absolute.ends_with('/'))
        absolute.remove_suffix(1);
    return std::string(absolute);
}

/// Without a home in the environment, the system's list of users tells it, as it does for a shell; "" is the root.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && home[0] == '/') return AbsolutePath(home);
    passwd entry{};
    passwd* found = nullptr;
    std::vector<char> buffer(16 << 10);
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found) return "";
    return AbsolutePath(found->pw_dir);
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) : _folder(folder) {
    if (const int descriptor = Lock(folder, _fault); descriptor >= 0) _held.push_back(descriptor);
}

InstanceLock::~InstanceLock() {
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
        descriptor = Lock(_folder, ignored);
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
    _held.push_back(descriptor);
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

void KnownFiles::Note(IFileSystem& fileSystem, const std::string& name) {
    try {
        _stamps[name] = fileSystem.StampOf(name);
    } catch (const FileException&) {
        // Read the next time it is asked for.
        _stamps.erase(name);
    }
}

std::optional<std::string> KnownFiles::ReadIfChanged(IFileSystem& fileSystem, const std::string& name) {
    // Taken before the bytes, so that a change while they are read shows the next time.
    const std::optional<FileStamp> stamp = fileSystem.StampOf(name);
    const auto known = _stamps.find(name);
    if (known != _stamps.end() && known->second == stamp) return std::nullopt;
    _stamps[name] = stamp;
    // A link or a folder under a file's name is put out of the way by the write, and what it leads to is left alone.
    return stamp ? fileSystem.Read(name) : std::nullopt;
}

KnownFiles DataFolder::KnownAtStart() {
    KnownFiles known;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(_path, error), end; !error && entry != end; entry.increment(error)) {
        known.Note(_fileSystem, entry->path().filename());
    }
    return known;
}

void DataFolder::SetArrivalCheck(ArrivalCheck check) {
    const std::scoped_lock lock(_arrivalCheckMutex);
    _arrivalCheck = std::move(check);
}

std::vector<std::string> DataFolder::Arrivals() {
    ArrivalCheck check;
    {
        const std::scoped_lock lock(_arrivalCheckMutex);
        check = _arrivalCheck;
    }
    if (!check) return {};
    return check([this](const std::string& name) { return _known.ReadIfChanged(_fileSystem, name); });
}

void DataFolder::BeforeWrite() {
    // The copies kept aside are written into the folder just found.
    if (_isKeepingAside) return;
    if (std::optional<FolderVerdict> found = _lock.Hold()) {
        // A folder made anew, or put back from elsewhere, gets the preferences again along with the write that found
        // it.
        _toKeepAside = std::move(found->ToKeepAside);
        _known.Forget();
        _preferences.WriteAgain();
        const std::scoped_lock lock(_onTakenMutex);
        if (_onTaken) _onTaken();
    }
    // Whatever has come into the folder since the game last wrote there, a copy restored or a sync tool's, is kept
    // aside before the game writes in its place; the game's own files are told by their stamps, unread.
    bool isPreferences = false;
    for (std::string& name : Arrivals()) {
        isPreferences |= name == files::Preferences::FileName || name == files::Preferences::BackupFileName;
        if (std::ranges::find(_toKeepAside, name) == _toKeepAside.end()) _toKeepAside.push_back(std::move(name));
    }
    // The savegame's files are written again by the next saves, but the preferences only when they change.
    if (isPreferences) _preferences.WriteAgain();
    _isKeepingAside = true;
    try {
        // Each file is crossed off once kept, so that one that fails is tried again before the next write, which
        // fails meanwhile.
        while (!_toKeepAside.empty()) {
            const std::string& name = _toKeepAside.back();
            // One that cannot be read at all moves aside, as one too large to be read does.
            FoundFile file;
            try {
                file.Bytes = _fileSystem.Read(name);
            } catch (const FileException&) {
                file.TooLarge = std::current_exception();
            }
            files::KeepAside(_fileSystem, name, file);
            _toKeepAside.pop_back();
        }
    } catch (...) {
        _isKeepingAside = false;
        throw;
    }
    _isKeepingAside = false;
}

void DataFolder::SetOnTaken(std::function<void()> onTaken) {
    const std::scoped_lock lock(_onTakenMutex);
    _onTaken = std::move(onTaken);
}

std::string DataFolder::DefaultPath() {
    // The base directory rules: a relative value is ignored. A path is bytes, in whatever encoding they are.
    const std::string dataHome = AbsolutePath(std::getenv("XDG_DATA_HOME"));
    return (dataHome.empty() ? HomeFolder() + "/.local/share" : dataHome) + "/homeroom";
}

}  // namespace homeroom::files
