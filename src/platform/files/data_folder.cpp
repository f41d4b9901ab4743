#include "platform/files/data_folder.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <system_error>
#include <utility>

#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/files/folder_descriptor.h"
#include "platform/files/guarded_replace.h"

namespace homeroom::files {
namespace {

/// The absolute path, with its links followed as far as it leads if they are, and the rest as it is named.
std::string NormalPath(const std::string& path, bool isFollowed) {
    std::error_code error;
    std::filesystem::path real = std::filesystem::absolute(path, error);
    if (error) real = path;
    real = real.lexically_normal();
    if (isFollowed) {
        std::filesystem::path followed = std::filesystem::weakly_canonical(real, error);
        if (!error) real = std::move(followed);
    }
    if (!real.has_filename() && real.has_relative_path()) real = real.parent_path();
    return real.string();
}

/// One lane's calls into the folder: each that comes back, whatever it answers, is a sign of life for that lane, also
/// those made in one write. The calls that change nothing are made alike on every lane.
class LaneFiles : public IFileSystem {
protected:
    /// `beforeEachCall` holds each call as a slow folder would, for tests.
    LaneFiles(const std::string& path, std::function<void()> beforeWrite, FileStore& lane,
              const std::function<void()>& beforeEachCall)
        : _disk(path, std::move(beforeWrite)), _lane(lane), _beforeEachCall(beforeEachCall) {}

    template <class Call>
    auto Heard(Call&& call) {
        struct Answer {
            FileStore& Lane;
            ~Answer() { Lane.NoteAnswer(); }
        } answer{_lane};
        if (_beforeEachCall) _beforeEachCall();
        return call();
    }

public:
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
    void SyncFolder() override {
        Heard([&] { return _disk.SyncFolder(); });
    }

protected:
    DiskFileSystem _disk;

private:
    FileStore& _lane;
    const std::function<void()>& _beforeEachCall;
};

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

/// What a run left at a temporary name before its rename, found at start while no other run has the folder. A link,
/// or a file that shares its bytes with another, is removed, as every write does, and so is a file that holds nothing
/// or what its own file holds; any other file may be what an exchange brought out just before a kill, and is kept under
/// its own file's kept name.
void ClearLeftover(IFileSystem& fileSystem, const std::string& folder, const std::string& leftover) {
    const std::string name = *TemporaryNameFor(leftover);
    struct stat status{};
    const int found = lstat((folder + '/' + leftover).c_str(), &status);
    HeardFromFolder();
    if (found != 0 || S_ISDIR(status.st_mode)) return;
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_size == 0) {
        fileSystem.Remove(leftover);
        return;
    }
    std::optional<std::string> bytes;
    try {
        bytes = fileSystem.Read(leftover);
    } catch (const FileException&) {
        // One that cannot be read moves aside whole.
    }
    std::optional<std::string> current;
    try {
        if (bytes) current = fileSystem.Read(name);
    } catch (const FileException&) {
    }
    if (bytes && bytes == current) {
        fileSystem.Remove(leftover);
    } else {
        MoveToKeptName(fileSystem, leftover, name);
        fileSystem.SyncFolder();
    }
}

}  // namespace

/// The folder's files as the game's writes see them: each write is judged as it replaces a file, and what it leaves
/// is known.
class DataFolder::OwnFiles final : public LaneFiles {
public:
    OwnFiles(DataFolder& folder, const std::string& path)
        : LaneFiles(path, [this] { _folder.BeforeWrite(); }, folder._files, folder._beforeEachCall), _folder(folder) {}

    /// A guarded file found at start is the player's if it can be read, and is known as read; one that cannot be read
    /// is known so, and is moved aside before anything replaces it.
    std::optional<std::string> Read(const std::string& name) override {
        try {
            std::optional<std::string> bytes = Heard([&] { return _disk.Read(name); });
            if (bytes && IsGuarded(name)) _folder._known.NoteRead(name, *bytes);
            return bytes;
        } catch (const FileException&) {
            if (IsGuarded(name)) _folder._known.NoteUnreadable(*this, name, std::current_exception());
            throw;
        }
    }
    bool Exchange(const std::string& from, const std::string& to) override {
        return Heard([&] { return _disk.Exchange(from, to); });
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
        // What moves to a kept name whole is what could not be read: a damaged file that can be is copied there.
        const bool isKeptWhole = IsGuarded(from) && IsKeptNameOf(from, to);
        if (IsGuarded(to)) {
            KeepIfUnreadable(to);
            HeardDisk disk(*this);
            if (const std::optional<std::string> kept = ReplaceGuarded(disk, _folder._known, from, to))
                _folder.TellKeptUnreadable(to, *kept);
        } else {
            Heard([&] { return _disk.Rename(from, to); });
        }
        _written.erase(from);
        NoteIfGuarded(from, std::nullopt);
        NoteIfGuarded(to, bytes);
        if (isKeptWhole) _folder.TellKeptUnreadable(from, to);
        if (IsGuarded(to)) {
            _folder._writtenSinceLook.insert(to);
            _folder.LookLater();
        }
    }

    void Remove(const std::string& name) override {
        RefuseIfUnanswered();
        RefuseIfWaitingToKeep(name);
        Heard([&] { return _disk.Remove(name); });
        _written.erase(name);
        NoteIfGuarded(name, std::nullopt);
    }

private:
    /// The disk itself, each call heard: what the game does there to keep a file is no write of its own to judge.
    class HeardDisk final : public IFileSystem {
    public:
        explicit HeardDisk(OwnFiles& files) : _files(files) {}
        std::optional<std::string> Read(const std::string& name) override { return _files.Read(name); }
        bool Exists(const std::string& name) override { return _files.Exists(name); }
        std::optional<uint64_t> SizeOfFile(const std::string& name) override { return _files.SizeOfFile(name); }
        std::optional<FileStamp> StampOf(const std::string& name) override { return _files.StampOf(name); }
        bool Exchange(const std::string& from, const std::string& to) override { return _files.Exchange(from, to); }
        void SyncFolder() override { _files.SyncFolder(); }
        // A replacement moves files and writes none, so that no judgement of the folder runs inside another.
        void Write(const std::string& name, std::string_view) override { Refuse(name); }
        void Append(const std::string& name, std::string_view) override { Refuse(name); }
        void Rename(const std::string& from, const std::string& to) override {
            _files.Heard([&] { return _files._disk.Rename(from, to); });
        }
        void Remove(const std::string& name) override {
            _files.Heard([&] { return _files._disk.Remove(name); });
        }

    private:
        [[noreturn]] static void Refuse(const std::string& name) {
            throw InvalidOperationException(fmt::format("A replacement may not write {}.", name));
        }

        OwnFiles& _files;
    };

    void RefuseIfUnanswered() const { _folder.RefuseIfUnanswered(); }

    void RefuseIfWaitingToKeep(const std::string& name) const {
        if (!_folder.IsWaitingToKeep(name)) return;
        throw FileException(
            fmt::format("{} in the data folder {} cannot be kept aside yet, and nothing takes its place "
                        "until it is.",
                        name, _folder._path));
    }

    /// A guarded file that cannot be read is moved aside whole before anything takes its place, and one found at
    /// start is read once to know: a file is never removed or written over unread. While it cannot be moved, only the
    /// writes of its name wait.
    void KeepIfUnreadable(const std::string& name) {
        if (_folder._known.IsFoundUnread(name)) {
            try {
                Read(name);
            } catch (const FileException&) {
                // Known as unreadable now.
            }
        }
        if (const Error why = _folder._known.UnreadableWhy(name); why && !_folder.IsWaitingToKeep(name)) {
            _folder.WaitToKeep(name, FoundFile{std::nullopt, why});
        }
        _folder.KeepWaitingFiles();
        RefuseIfWaitingToKeep(name);
    }

    /// Only the guarded files are judged, and so only they need knowing.
    void NoteIfGuarded(const std::string& name, std::optional<KnownFiles::Hash> bytes) {
        if (IsGuarded(name)) _folder._known.Note(*this, name, bytes);
    }

    bool IsGuarded(const std::string& name) {
        const std::vector<std::string> guarded = _folder.Guarded();
        return std::ranges::find(guarded, name) != guarded.end();
    }

    DataFolder& _folder;
    /// The hash of what each write wrote, until it is renamed into its place.
    std::map<std::string, KnownFiles::Hash> _written;
};

/// The log's way into the folder, on its own lane, as every write of the folder is made: never through a link, never
/// into a folder that did not answer at start, and only into the folder that the owner holds: the one that it locked
/// at start, or one that stands in its place since, once the owner's own lane has judged it as before each write
/// there. That folder is kept open, so that no other can take on its identity, and the lane itself only looks whether
/// it still stands there.
class DataFolder::LogLane final : public LaneFiles {
public:
    explicit LogLane(DataFolder& folder)
        : LaneFiles(
              folder._path, [this] { BeforeChange(); }, folder._logFiles, folder._beforeEachCall),
          _folder(folder) {}
    LogLane(const LogLane&) = delete;
    LogLane& operator=(const LogLane&) = delete;
    ~LogLane() override {
        if (_held >= 0) close(_held);
    }

    void Write(const std::string& name, std::string_view bytes) override {
        _folder.RefuseIfUnanswered();
        Heard([&] { return _disk.Write(name, bytes); });
    }
    void Append(const std::string& name, std::string_view bytes) override {
        _folder.RefuseIfUnanswered();
        Heard([&] { return _disk.Append(name, bytes); });
    }
    void Rename(const std::string& from, const std::string& to) override {
        _folder.RefuseIfUnanswered();
        BeforeChange();
        Heard([&] { return _disk.Rename(from, to); });
    }
    void Remove(const std::string& name) override {
        _folder.RefuseIfUnanswered();
        BeforeChange();
        Heard([&] { return _disk.Remove(name); });
    }

    /// The folder that the owner has just locked at start, on the owner's lane, while this one has nothing to do yet.
    void Adopt(FolderDescriptor& folder) { std::swap(_held, folder.Descriptor); }

private:
    /// Throws, as a write of the owner's lane would, unless the folder at the path is one that the owner holds.
    void BeforeChange() {
        if (_held >= 0 && Heard([&] { return Names(_folder._path, _held); })) return;
        auto judged = std::make_shared<FolderDescriptor>();
        _folder._files.RunAndWait([&folder = _folder, judged](IFileSystem&) {
            folder.BeforeWrite();
            judged->Descriptor = Open(folder._path);
        });
        // The owner's lane has answered.
        _folder._logFiles.NoteAnswer();
        Adopt(*judged);
    }

    DataFolder& _folder;
    /// The folder last judged the owner's, open; -1 before.
    int _held = -1;
};

DataFolder::DataFolder(std::string path, FileStore::Clock::duration silenceLimit, std::function<void()> beforeEachCall,
                       FileStore::WhileWaiting whileWaiting)
    : _path(std::move(path)),
      _beforeEachCall(std::move(beforeEachCall)),
      _lock(_path),
      _guarded{Preferences::FileName, Preferences::BackupFileName},
      _fileSystem(std::make_unique<OwnFiles>(*this, _path)),
      _files(*_fileSystem, silenceLimit),
      _logFileSystem(std::make_unique<LogLane>(*this)),
      _logFiles(*_logFileSystem, silenceLimit) {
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
    // Its real path too, which others compare names with, so that no other thread need look into the folder, and the
    // folder just locked, which the log's lane may write into.
    auto realPath = std::make_shared<std::string>();
    auto locked = std::make_shared<FolderDescriptor>();
    std::string silence;
    try {
        _files.RunAndWait([this, found, realPath, locked](IFileSystem& fileSystem) {
            if (_beforeEachCall) _beforeEachCall();
            // A start given up on meanwhile takes no lock and lists nothing.
            if (const std::scoped_lock lock(found->Mutex); found->IsTaken) return;
            std::error_code fault;
            std::string refusal;
            try {
                fault = _lock.Take();
            } catch (const FolderInUseException& error) {
                refusal = error.Message();
                fault = std::make_error_code(std::errc::device_or_resource_busy);
            }
            _files.NoteAnswer();
            if (!fault) locked->Descriptor = Open(_path);
            // The other game's files are left to it.
            if (refusal.empty()) KnowAtStart(fileSystem);
            *realPath = RealPathOf(_path);
            HeardFromFolder();
            const std::scoped_lock lock(found->Mutex);
            if (found->IsTaken) return;
            found->Fault = fault;
            found->Refusal = std::move(refusal);
        });
        _realPath = *realPath;
        _logFileSystem->Adopt(*locked);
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
    _files.SetWhileIdle(InstanceLock::RefreshEvery, [keepFresh = _lock.FreshKeeper()](IFileSystem&) { keepFresh(); });
    if (_preferences->IsUnanswered()) _isUnanswered = true;
    if (_isUnanswered) _fault = std::make_error_code(std::errc::timed_out);
    if (_realPath.empty()) _realPath = NormalPath(_path, false);
}

void DataFolder::RefuseIfUnanswered() const {
    if (!_refusal.empty()) {
        throw FileException(
            fmt::format("Nothing is written into the data folder {}, which another running game holds.", _path));
    }
    if (!_isUnanswered) return;
    throw FileException(
        fmt::format("Nothing is written into the data folder {}, which did not answer as the game started.", _path));
}

DataFolder::~DataFolder() {
    _isEnding = true;
    _preferences->Save();
    _files.Flush();
    // From now on the writer's thread, if a folder that has stopped answering holds it still, writes nothing again.
    _writesAgain = nullptr;
    _preferences.reset();
    _files.SetWhileIdle({}, {});
    // Its last call, so that the next run, on this machine or another, is let in at once.
    _files.RunInBackground([release = _lock.Releaser()](IFileSystem&) { release(); });
}

void DataFolder::ReleaseLock() {
    try {
        _files.RunAndWait([release = _lock.Releaser()](IFileSystem&) { release(); });
    } catch (const FileException& error) {
        error_log::Write(error.Message());
    }
}

void DataFolder::KnowAtStart(IFileSystem& fileSystem) {
    std::error_code error;
    std::vector<std::string> leftovers;
    for (std::filesystem::directory_iterator entry(_path, error), end; !error && entry != end; entry.increment(error)) {
        HeardFromFolder();
        const std::string name = entry->path().filename();
        // The log's files are its own lane's, never guarded: a folder that holds them holds no start.
        if (name == InstanceLock::FileName || name.ends_with(".log")) continue;
        if (TemporaryNameFor(name)) {
            leftovers.push_back(name);
        } else {
            _known.NoteFound(fileSystem, name);
        }
    }
    // Another run that is still writing may have them only while it holds the folder.
    if (!_lock.IsHeld()) return;
    for (const std::string& leftover : leftovers) {
        try {
            ClearLeftover(fileSystem, _path, leftover);
        } catch (const FileException& failure) {
            // Left as it is, which loses nothing; the next start tries again.
            error_log::Write(fmt::format("A file left by an earlier run stays: {}", failure.Message()));
        }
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
    _lock.KeepFresh();
    if (std::optional<FolderVerdict> found = _lock.Hold()) {
        // A folder made anew, or put back from elsewhere, gets the preferences again along with the write that found
        // it.
        _toKeepAside.clear();
        for (const std::string& name : found->ToKeepAside)
            WaitToKeep(name, std::nullopt);
        _known.Forget();
        WriteAgain();
    }
    // A guarded file is judged as a write replaces it; what was found of the others waits here.
    KeepWaitingFiles();
}

namespace {

bool IsPreferencesFile(std::string_view name) {
    return name == Preferences::FileName || name == Preferences::BackupFileName;
}

}  // namespace

void DataFolder::LookLater() {
    // Once the writes queued meanwhile are done, as a save round ends: the one under way is the only one unfinished.
    const FileStore::Unfinished unfinished = _files.FindUnfinished();
    if (_isEnding || _isLookQueued || unfinished.Names.size() + unfinished.Others > 1) return;
    _isLookQueued = true;
    _files.RunInBackground([this](IFileSystem&) { LookAtGuardedFiles(); });
}

void DataFolder::LookAtGuardedFiles() {
    _isLookQueued = false;
    if (_isEnding || _isUnanswered) return;
    IFileSystem& disk = *_fileSystem;
    // Whatever has come into the folder since the game last wrote there, a copy restored or a sync tool's, is kept
    // aside before the game writes in its place; the game's own files are told by their stamps and bytes. A file
    // written since the last look is judged as its next write replaces it, and needs no look; but one noted within
    // its clock's tick, as the game's own writes almost always are, is read back here if the tick has passed by now,
    // as on a slow folder it has, so that its next write can tell it by its stamp alone.
    bool isPreferences = false;
    const std::set<std::string> written = std::exchange(_writtenSinceLook, {});
    for (const std::string& name : Guarded()) {
        if (written.contains(name) && !_known.IsPastItsTick(name)) continue;
        std::optional<FoundFile> found = _known.ReadIfChanged(disk, name);
        if (!found) continue;
        isPreferences |= IsPreferencesFile(name);
        WaitToKeep(name, std::move(found));
    }
    // The savegame's files are written again by the next saves, but the preferences only when they change.
    if (isPreferences) WriteAgain();
    KeepWaitingFiles();
}

void DataFolder::WaitToKeep(const std::string& name, std::optional<FoundFile> found) {
    const auto waiting = std::ranges::find(_toKeepAside, name, &ToKeep::Name);
    const bool isKnown = found.has_value();
    if (waiting == _toKeepAside.end()) {
        _toKeepAside.push_back({.Name = name, .Found = std::move(found), .IsKnown = isKnown});
    } else if (found) {
        waiting->Found = std::move(found);
        waiting->IsKnown = true;
    }
}

bool DataFolder::IsWaitingToKeep(const std::string& name) const {
    return std::ranges::find(_toKeepAside, name, &ToKeep::Name) != _toKeepAside.end();
}

void DataFolder::KeepWaitingFiles() {
    // The copies kept aside are written without this, and a keep-aside inside one is not begun again.
    if (_isKeepingAside) return;
    _isKeepingAside = true;
    struct Done {
        bool& IsKeepingAside;
        ~Done() { IsKeepingAside = false; }
    } done{_isKeepingAside};
    IFileSystem& disk = *_fileSystem;
    // The preferences' writes that failed while theirs could not be kept are made once it is.
    bool isPreferencesWaited = false;
    // Each file is crossed off once kept; one that fails is tried again before the next write, and holds only the
    // writes of its own name meanwhile.
    for (auto file = _toKeepAside.begin(); file != _toKeepAside.end();) {
        try {
            if (!file->Found) file->Found = FindWhole(disk, file->Name);
            // One known not to be readable that has been moved or removed since needs no keeping.
            if (file->IsKnown && file->Found->Unreadable && !_known.UnreadableWhy(file->Name)) {
                file = _toKeepAside.erase(file);
                continue;
            }
            files::KeepAside(disk, file->Name, *file->Found);
            if (file->Found->Bytes) _known.NoteKept(file->Name, *file->Found->Bytes);
            isPreferencesWaited |= file->IsTold && IsPreferencesFile(file->Name);
            file = _toKeepAside.erase(file);
        } catch (const FileException& error) {
            if (!std::exchange(file->IsTold, true)) {
                error_log::Write(fmt::format("{} cannot be kept aside yet, and nothing takes its place until it is: {}",
                                             file->Name, error.Message()));
            }
            if (!file->Found || !file->Found->Unreadable) file->Found.reset();
            ++file;
        }
    }
    if (isPreferencesWaited) WriteAgain();
}

void DataFolder::TellKeptUnreadable(const std::string& name, const std::string& kept) {
    error_log::Write(fmt::format("{} cannot be read, and is kept as it is as {}.", name, kept));
    const std::scoped_lock lock(_keptUnreadableMutex);
    _keptUnreadable.push_back({name, kept});
}

std::vector<DataFolder::KeptUnreadable> DataFolder::TakeKeptUnreadable() {
    const std::scoped_lock lock(_keptUnreadableMutex);
    return std::exchange(_keptUnreadable, {});
}

std::string DataFolder::RealPathOf(const std::string& path) {
    return NormalPath(path, true);
}

std::string DataFolder::DefaultPath() {
    // The base directory rules: a relative value is ignored. A path is bytes, in whatever encoding they are.
    const std::string dataHome = AbsolutePath(std::getenv("XDG_DATA_HOME"));
    return (dataHome.empty() ? HomeFolder() + "/.local/share" : dataHome) + "/homeroom";
}

}  // namespace homeroom::files
