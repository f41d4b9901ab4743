#include "platform/files/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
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

#include "platform/base/error_log.h"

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

std::error_code InstanceLock::Take() {
    std::error_code fault;
    if (const int descriptor = Lock(_folder, fault); descriptor >= 0) _held.push_back(descriptor);
    return fault;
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

KnownFiles::Hash KnownFiles::HashOf(std::string_view bytes) {
    // FNV-1a: what tells the game's own bytes from others needs no secret, only to be the same in every run.
    Hash hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

namespace {

/// Whether a change made to the file now could leave its stamp as it is: the file's times are still within the tick
/// of the file system's clock. A file system whose times have no fraction of a second ticks once a second (twice as
/// slowly on some removable disks); others tick with the kernel's clock.
bool IsWithinTick(const FileStamp& stamp) {
    using namespace std::chrono;
    const bool isCoarse = stamp.ModifiedNs % 1'000'000'000 == 0 && stamp.ChangedNs % 1'000'000'000 == 0;
    const int64_t tick = isCoarse ? duration_cast<nanoseconds>(2s).count() : duration_cast<nanoseconds>(20ms).count();
    const int64_t now = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return now < std::max(stamp.ModifiedNs, stamp.ChangedNs) + tick;
}

}  // namespace

void KnownFiles::Note(IFileSystem& fileSystem, const std::string& name, std::optional<Hash> bytes) {
    try {
        const std::optional<FileStamp> stamp = fileSystem.StampOf(name);
        _files[name] = {stamp, stamp ? bytes : std::nullopt, stamp && IsWithinTick(*stamp)};
    } catch (const FileException&) {
        // Judged by its bytes the next time it is asked for.
        _files[name] = {std::nullopt, bytes, true};
    }
}

void KnownFiles::NoteFound(IFileSystem& fileSystem, const std::string& name) {
    try {
        _files[name] = {fileSystem.StampOf(name)};
    } catch (const FileException&) {
        _files.erase(name);
    }
}

std::optional<std::string> KnownFiles::ReadIfChanged(IFileSystem& fileSystem, const std::string& name) {
    // Taken before the bytes, so that a change while they are read shows the next time.
    const std::optional<FileStamp> stamp = fileSystem.StampOf(name);
    const auto known = _files.find(name);
    if (known != _files.end() && known->second.Stamp == stamp && !known->second.IsRacy) return std::nullopt;
    // A link or a folder under a file's name is put out of the way by the write, and what it leads to is left alone.
    std::optional<std::string> bytes = stamp ? fileSystem.Read(name) : std::nullopt;
    const bool isOwn = known != _files.end() &&
                       (bytes ? known->second.Bytes == HashOf(*bytes) : !known->second.Stamp && !known->second.Bytes);
    // Whatever it holds is known from now on: as the game's, or as what is kept aside before it is written over.
    _files[name] = {stamp, bytes ? std::optional(HashOf(*bytes)) : std::nullopt, stamp && IsWithinTick(*stamp)};
    if (isOwn) return std::nullopt;
    return bytes;
}

bool KnownFiles::IsAsNoted(const std::string& name, const std::optional<FileStamp>& stamp) const {
    const auto known = _files.find(name);
    if (known == _files.end() || known->second.IsRacy) return false;
    // The very file, whose status a rename may have changed since.
    const std::optional<FileStamp>& noted = known->second.Stamp;
    return noted && stamp && noted->Device == stamp->Device && noted->Inode == stamp->Inode &&
           noted->Size == stamp->Size && noted->ModifiedNs == stamp->ModifiedNs;
}

bool KnownFiles::IsOwn(const std::string& name, std::string_view bytes) const {
    const auto known = _files.find(name);
    return known != _files.end() && known->second.Bytes == HashOf(bytes);
}

/// The folder's files as the game's writes see them: each write is judged as it replaces a file, and what it leaves
/// is known.
class DataFolder::OwnFiles final : public IFileSystem {
public:
    OwnFiles(DataFolder& folder, const std::string& path)
        : _folder(folder), _disk(path, [this] { _folder.BeforeWrite(); }) {}

    /// Each call of the disk that comes back, whatever it answers, is a sign of life, also those made in one write.
    template <class Call>
    auto Heard(Call&& call) {
        struct Answer {
            FileStore& Files;
            ~Answer() { Files.NoteAnswer(); }
        } answer{_folder._files};
        if (_folder._beforeEachCall) _folder._beforeEachCall();
        return call();
    }

    std::optional<std::string> Read(const std::string& name) override {
        return Heard([&] { return _disk.Read(name); });
    }
    bool Exists(const std::string& name) override {
        return Heard([&] { return _disk.Exists(name); });
    }
    std::optional<uint64_t> SizeOfFile(const std::string& name) override {
        return Heard([&] { return _disk.SizeOfFile(name); });
    }
    std::optional<FileStamp> StampOf(const std::string& name) override {
        return Heard([&] { return _disk.StampOf(name); });
    }
    bool Exchange(const std::string& from, const std::string& to) override {
        return Heard([&] { return _disk.Exchange(from, to); });
    }
    void SyncFolder() override {
        Heard([&] { return _disk.SyncFolder(); });
    }

    void Append(const std::string& name, std::string_view bytes) override {
        RefuseIfUnanswered();
        Heard([&] { return _disk.Append(name, bytes); });
    }

    void Write(const std::string& name, std::string_view bytes) override {
        RefuseIfUnanswered();
        Heard([&] { return _disk.Write(name, bytes); });
        _written[name] = KnownFiles::HashOf(bytes);
        NoteIfGuarded(name, _written[name]);
    }

    void Rename(const std::string& from, const std::string& to) override {
        RefuseIfUnanswered();
        const auto written = _written.find(from);
        const std::optional<KnownFiles::Hash> bytes =
            written != _written.end() ? std::optional(written->second) : std::nullopt;
        if (IsGuarded(to)) {
            ReplaceJudged(from, to);
        } else {
            Heard([&] { return _disk.Rename(from, to); });
        }
        _written.erase(from);
        NoteIfGuarded(from, std::nullopt);
        NoteIfGuarded(to, bytes);
    }

    void Remove(const std::string& name) override {
        RefuseIfUnanswered();
        Heard([&] { return _disk.Remove(name); });
        _written.erase(name);
        NoteIfGuarded(name, std::nullopt);
    }

private:
    void RefuseIfUnanswered() const {
        if (!_folder._refusal.empty()) {
            throw FileException(fmt::format(
                "Nothing is written into the data folder {}, which another running game holds.", _folder._path));
        }
        if (!_folder._isUnanswered) return;
        throw FileException(fmt::format(
            "Nothing is written into the data folder {}, which did not answer as the game started.", _folder._path));
    }

    /// Only the guarded files are judged, and so only they need knowing.
    void NoteIfGuarded(const std::string& name, std::optional<KnownFiles::Hash> bytes) {
        if (IsGuarded(name)) _folder._known.Note(*this, name, bytes);
    }

    bool IsGuarded(const std::string& name) {
        const std::vector<std::string> guarded = _folder.Guarded();
        return std::ranges::find(guarded, name) != guarded.end();
    }

    /// What stands under the name at the moment that it is replaced is kept aside if the game did not leave it there:
    /// the two are exchanged where the file system can, so that nothing comes in between; elsewhere the name is judged
    /// just before the rename.
    void ReplaceJudged(const std::string& from, const std::string& to) {
        // Only a plain file is exchanged: a link or a folder in the name's place is put out of the way by the rename.
        if (Heard([&] { return _disk.StampOf(to); }) && Heard([&] { return _disk.Exchange(from, to); })) {
            KeepIfStranger(to, from);
            Heard([&] { return _disk.Remove(from); });
            return;
        }
        if (Heard([&] { return _disk.Exists(to); })) KeepIfStranger(to, to);
        Heard([&] { return _disk.Rename(from, to); });
    }

    /// Keeps what `holder` holds as a file of `name`, unless it is the game's own.
    void KeepIfStranger(const std::string& name, const std::string& holder) {
        const std::optional<FileStamp> stamp = Heard([&] { return _disk.StampOf(holder); });
        // A link or a folder is put out of the way by the rename, and what it leads to is left alone.
        if (!stamp || _folder._known.IsAsNoted(name, stamp)) return;
        FoundFile found;
        try {
            found.Bytes = Heard([&] { return _disk.Read(holder); });
        } catch (const FileException&) {
            found.TooLarge = std::current_exception();
        }
        if (found.Bytes && _folder._known.IsOwn(name, *found.Bytes)) return;
        if (found.Bytes) {
            KeepAside(*this, name, found);
            return;
        }
        // One that cannot be read moves aside whole.
        int number = 1;
        while (Heard([&] { return _disk.Exists(KeptName(name, number)); }))
            ++number;
        Heard([&] { return _disk.Rename(holder, KeptName(name, number)); });
        Heard([&] { return _disk.SyncFolder(); });
    }

    DataFolder& _folder;
    DiskFileSystem _disk;
    /// The hash of what each write wrote, until it is renamed into its place.
    std::map<std::string, KnownFiles::Hash> _written;
};

DataFolder::DataFolder(std::string path, FileStore::Clock::duration silenceLimit, std::function<void()> beforeEachCall,
                       FileStore::WhileWaiting whileWaiting)
    : _path(std::move(path)),
      _beforeEachCall(std::move(beforeEachCall)),
      _lock(_path),
      _guarded{Preferences::FileName, Preferences::BackupFileName},
      _fileSystem(std::make_unique<OwnFiles>(*this, _path)),
      _files(*_fileSystem, silenceLimit) {
    // What the start's first work found, reported once by that work and taken once here: work that the folder held
    // past the start's end changes nothing of what the start decided.
    struct Found {
        std::mutex Mutex;
        bool IsTaken = false;
        std::optional<std::error_code> Fault;
        /// Why another running game keeps this one out, if one does.
        std::string Refusal;
    };
    const auto found = std::make_shared<Found>();
    // The lock and the listing are the folder's first calls, and are made by its owner like every other: a folder
    // that does not answer them gives up as any wait does, and is named at start.
    _files.SetWhileWaiting(std::move(whileWaiting));
    std::string silence;
    try {
        _files.RunAndWait([this, found](IFileSystem& fileSystem) {
            if (_beforeEachCall) _beforeEachCall();
            std::error_code fault;
            std::string refusal;
            try {
                fault = _lock.Take();
            } catch (const FolderInUseException& error) {
                refusal = error.Message();
                fault = std::make_error_code(std::errc::device_or_resource_busy);
            }
            _files.NoteAnswer();
            // The other game's files are left to it.
            if (refusal.empty()) KnowAtStart(fileSystem);
            const std::scoped_lock lock(found->Mutex);
            if (found->IsTaken) return;
            found->Fault = fault;
            found->Refusal = std::move(refusal);
        });
    } catch (const FilesNotAnsweringException& error) {
        silence = error.Message();
    }
    {
        const std::scoped_lock lock(found->Mutex);
        found->IsTaken = true;
        // Before anything is queued that could write.
        if (!found->Fault) {
            error_log::Write(fmt::format("The data folder {} does not answer: {}", _path, silence));
            _isUnanswered = true;
        } else {
            _fault = *found->Fault;
            _refusal = std::move(found->Refusal);
        }
    }
    // Said at once, and shown by the folder's panel.
    if (!_refusal.empty()) error_log::Write(_refusal);
    _preferences.emplace(_files);
    _writesAgain = &*_preferences;
    if (_preferences->IsUnanswered()) _isUnanswered = true;
    if (_isUnanswered) _fault = std::make_error_code(std::errc::timed_out);
}

DataFolder::~DataFolder() {
    _preferences->Save();
    _files.Flush();
    // From now on the writer's thread, if a folder that has stopped answering holds it still, writes nothing again.
    _writesAgain = nullptr;
    _preferences.reset();
}

void DataFolder::KnowAtStart(IFileSystem& fileSystem) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(_path, error), end; !error && entry != end; entry.increment(error)) {
        HeardFromFolder();
        _known.NoteFound(fileSystem, entry->path().filename());
    }
}

void DataFolder::GuardFiles(std::vector<std::string> names) {
    const std::scoped_lock lock(_guardedMutex);
    for (std::string& name : names) {
        if (std::ranges::find(_guarded, name) == _guarded.end()) _guarded.push_back(std::move(name));
    }
}

std::vector<std::string> DataFolder::Guarded() {
    const std::scoped_lock lock(_guardedMutex);
    return _guarded;
}

void DataFolder::BeforeWrite() {
    // The copies kept aside are written into the folder just found.
    if (_isKeepingAside) return;
    IFileSystem& disk = *_fileSystem;
    if (std::optional<FolderVerdict> found = _lock.Hold()) {
        // A folder made anew, or put back from elsewhere, gets the preferences again along with the write that found
        // it.
        _toKeepAside = std::move(found->ToKeepAside);
        _known.Forget();
        WriteAgain();
    }
    // Whatever has come into the folder since the game last wrote there, a copy restored or a sync tool's, is kept
    // aside before the game writes in its place; the game's own files are told by their stamps and bytes.
    bool isPreferences = false;
    for (const std::string& name : Guarded()) {
        if (!_known.ReadIfChanged(disk, name)) continue;
        isPreferences |= name == files::Preferences::FileName || name == files::Preferences::BackupFileName;
        if (std::ranges::find(_toKeepAside, name) == _toKeepAside.end()) _toKeepAside.push_back(name);
    }
    // The savegame's files are written again by the next saves, but the preferences only when they change.
    if (isPreferences) WriteAgain();
    _isKeepingAside = true;
    try {
        // Each file is crossed off once kept, so that one that fails is tried again before the next write, which
        // fails meanwhile.
        while (!_toKeepAside.empty()) {
            const std::string& name = _toKeepAside.back();
            // One that cannot be read at all moves aside, as one too large to be read does.
            FoundFile file;
            try {
                file.Bytes = disk.Read(name);
            } catch (const FileException&) {
                file.TooLarge = std::current_exception();
            }
            files::KeepAside(disk, name, file);
            _toKeepAside.pop_back();
        }
    } catch (...) {
        _isKeepingAside = false;
        throw;
    }
    _isKeepingAside = false;
}

std::string DataFolder::DefaultPath() {
    // The base directory rules: a relative value is ignored. A path is bytes, in whatever encoding they are.
    const std::string dataHome = AbsolutePath(std::getenv("XDG_DATA_HOME"));
    return (dataHome.empty() ? HomeFolder() + "/.local/share" : dataHome) + "/homeroom";
}

}  // namespace homeroom::files
