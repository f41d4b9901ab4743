#include "platform/files/data_folder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/base/error_log.h"
#include "platform/base/info_log.h"
#include "platform/files/folder_descriptor.h"
#include "platform/files/guarded_replace.h"
#include "platform/files/lane_files.h"
#include "platform/files/leftovers.h"
#include "platform/files/own_files.h"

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

/// The path without the slashes at its end, or nothing if it is not absolute.
std::string AbsolutePath(const char* path) {
    std::string_view absolute = path && path[0] == '/' ? path : "";
    while (absolute.ends_with('/'))
        absolute.remove_suffix(1);
    return std::string(absolute);
}

/// Whether the name is one that `KeptName` gives: what stood in a file's way, kept. The game guards its files' own
/// names, never these.
bool IsKeptCopy(std::string_view name) {
    const std::string_view stem = name.substr(0, std::min(name.rfind('.'), name.size()));
    const size_t number = stem.find_last_not_of("0123456789");
    return number != std::string_view::npos && number + 1 < stem.size() &&
           stem.substr(0, number + 1).ends_with("_kept_");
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

DataFolder::DataFolder(std::string path, FileStore::Clock::duration silenceLimit, BeforeEachCall beforeEachCall,
                       FileStore::WhileWaiting whileWaiting, InstanceLock::Ground lock)
    : _path(std::move(path)),
      _beforeEachCall(std::move(beforeEachCall)),
      _lock(_path, std::move(lock)),
      _guarded{Preferences::FileName, Preferences::BackupFileName},
      _fileSystem(std::make_unique<OwnFiles>(
          OwnFilesOwner{
              .Path = _path,
              .Known = _known,
              .Guarded = [this] { return Guarded(); },
              .RefuseIfUnanswered = [this] { RefuseIfUnanswered(); },
              .IsWaitingToKeep = [this](const std::string& name) { return IsWaitingToKeep(name); },
              .WaitToKeep = [this](const std::string& name,
                                   std::optional<FoundFile> found) { WaitToKeep(name, std::move(found)); },
              .WaitToMoveAside = [this](const std::string& holder, const std::string& name,
                                        bool isUnreadable) { WaitToMoveAside(holder, name, isUnreadable); },
              .KeepWaitingFiles = [this] { KeepWaitingFiles(); },
              .TellKeptUnreadable = [this](const std::string& name,
                                           const std::string& kept) { TellKeptUnreadable(name, kept); },
              .Replaced =
                  [this](const std::string& name) {
                      _writtenSinceLook.insert(name);
                      LookLater();
                  },
              .IsStarting = [this] { return _isStarting.load(); },
          },
          [this] { BeforeWrite(); }, _files, _beforeEachCall)),
      _files(*_fileSystem, silenceLimit),
      _logFileSystem(std::make_unique<LogLane>(LogLaneOwner{
                                                   .Path = _path,
                                                   .Logs = LogFolderName,
                                                   .Files = _files,
                                                   .BeforeWrite = [this] { BeforeWrite(); },
                                                   .RefuseIfUnanswered = [this] { RefuseIfUnanswered(); },
                                                   .IsUnguarded = [this] { return _lock.IsUnguarded(); },
                                               },
                                               _logFiles, _beforeEachCall)),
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
    // Where the start shows its waits, it waits for a folder that does not answer for as long as the player lets it:
    // its window says that the game starts once the folder answers, and closing it ends the game.
    const auto isWaitingThrough = std::make_shared<bool>(bool(whileWaiting));
    _files.SetWaitsThroughSilence(*isWaitingThrough);
    if (whileWaiting) {
        // Said once in the log, for whoever looks into a start that took long: only of a folder that has answered
        // nothing for the limit, not of one that answers slowly, however long the start waits for it.
        whileWaiting = [this, isWaitingThrough, shown = std::move(whileWaiting),
                        isTold = false](FileStore::Clock::duration waited) mutable {
            if (*isWaitingThrough && !isTold && _files.IsSilent()) {
                isTold = true;
                info_log::Write(fmt::format(
                    "The data folder {} has answered nothing for {} s, and the start waits for "
                    "it until it answers or the player closes the window.",
                    _path, std::chrono::duration_cast<std::chrono::seconds>(_files.SilenceLimit()).count()));
            }
            shown(waited);
        };
    }
    _files.SetWhileWaiting(std::move(whileWaiting));
    // Its real path too, which others compare names with, so that no other thread need look into the folder, and the
    // folder just locked, which the log's lane may write into.
    auto realPath = std::make_shared<std::string>();
    auto locked = std::make_shared<FolderDescriptor>();
    std::string silence;
    try {
        _files.RunAndWait([this, found, realPath, locked](IFileSystem& fileSystem) {
            if (_beforeEachCall) _beforeEachCall(_path);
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
            // Given up on while the lock was taken, as on a folder that held one of its calls: nothing of it is kept,
            // so that the folder's own game, or this player's next start, is let in.
            if (const std::scoped_lock lock(found->Mutex); found->IsTaken) {
                _lock.LetGo();
                return;
            }
            // The folder just locked, which asks nothing of a slow folder.
            if (!fault) locked->Descriptor = _lock.OpenHeldFolder();
            // The other game's files are left to it.
            if (refusal.empty()) KnowAtStart(fileSystem);
            const std::optional<std::string> lockedPath = PathOfOpen(locked->Descriptor);
            *realPath = lockedPath ? *lockedPath : RealPathOf(_path);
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
            _isRefused = !_refusal.empty();
        }
    }
    // Said at once, and shown by the folder's panel.
    if (!_refusal.empty()) error_log::Write(_refusal);
    _preferences.emplace(_files, Preferences::ReadAgainAfter, _isRefused.load());
    _writesAgain = &*_preferences;
    // The game's window comes next, over which a wait ends once the folder has been silent for its limit.
    _files.SetWaitsThroughSilence(*isWaitingThrough = false);
    if (!_isRefused) {
        _files.SetWhileIdle(_lock.LookEvery(false), [this](IFileSystem&) { KeepHeld(); });
    } else if (_lock.IsWatching()) {
        // Another machine's game, which may have ended without a word: its lock is watched from here on.
        _files.SetWhileIdle(_lock.LookEvery(true), [this](IFileSystem& fileSystem) { WatchRefuser(fileSystem); });
    }
    if (_preferences->IsUnanswered()) _isUnanswered = true;
    if (_isUnanswered) _fault = std::make_error_code(std::errc::timed_out);
    if (_realPath.empty()) _realPath = NormalPath(_path, false);
    // After the preferences' own writes at start, so that the leftovers of theirs are judged against what the game's
    // preferences hold.
    ClearLeftoversLater();
}

void DataFolder::BeginStart() {
    _isStarting = true;
}

void DataFolder::EndStart() {
    // What the lock left for its first look, such as its own second name of the lock file, is cleared now.
    if (_isStarting.exchange(false)) _files.RunInBackground([this](IFileSystem&) { KeepHeld(); });
}

void DataFolder::RefuseIfUnanswered() const {
    if (_isRefused && _takingOverOn.load() != std::this_thread::get_id()) {
        throw FileException(
            fmt::format("Nothing is written into the data folder {}, which another running game holds.", _path));
    }
    if (_lock.LostTo()) {
        throw FolderInUseException(
            fmt::format("Nothing is written into the data folder {}, which another game has taken over.", _path));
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

std::optional<FolderHolder> DataFolder::Refuser() const {
    if (_holderForTests.Refuser) return _holderForTests.Refuser();
    if (!_isRefused) return std::nullopt;
    if (std::optional<FolderHolder> refuser = _lock.Refuser()) return refuser;
    const std::scoped_lock lock(_refuserMutex);
    return _takenFrom;
}

bool DataFolder::IsHeldNow() const {
    return !_isRefused && !_isUnanswered && !_lock.LostTo();
}

void DataFolder::WatchRefuser(IFileSystem& fileSystem) {
    if (_isEnding) return;
    {
        const std::scoped_lock lock(_refuserMutex);
        _takenFrom = _lock.Refuser();
    }
    if (!_lock.Watch()) return;
    // As the start would have found the folder had it been held then. Nothing else is written into it until the main
    // thread has read its preferences again.
    _toKeepAside.clear();
    _known.Forget();
    _takingOverOn = std::this_thread::get_id();
    KnowAtStart(fileSystem);
    _takingOverOn = std::thread::id();
    _files.SetWhileIdle(_lock.LookEvery(false), [this](IFileSystem&) { KeepHeld(); });
    // Told on the main thread, as the store reports its work.
    _files.RunInBackground([](IFileSystem&) {}, {}, [this] { BecomeHeld(); });
}

void DataFolder::KeepHeld() {
    // The loss is told once, by the look that found it; every write after it fails with it.
    if (_isEnding || _isUnanswered || _lock.LostTo()) return;
    // Taken over, and not yet told on the main thread, which may not run for a while (a window minimised): marked.
    if (_isRefused) return _lock.KeepFresh();
    // Marked, whether or not anything is written meanwhile; and a folder removed is made again and locked at once, as
    // the next write would, so that no other start takes its place meanwhile.
    std::error_code ignored;
    std::filesystem::create_directories(_path, ignored);
    HeardFromFolder();
    try {
        BeforeWrite();
    } catch (const FileException&) {
        // What keeps a folder found in its place from being written into is told by each write there.
        if (_lock.LostTo()) throw;
    }
}

void DataFolder::BecomeHeld() {
    if (_isEnding || !_isRefused) return;
    info_log::Write(
        fmt::format("The data folder {} is this game's now: the game that held it has quit, or its lock has gone "
                    "unmarked for {} minutes.",
                    _path, std::chrono::duration_cast<std::chrono::minutes>(InstanceLock::StaleAfter).count()));
    // Read at start while the other game held them, which it may have changed since: read again. What this run set
    // meanwhile, such as the id of a device new to the folder, was never written: what the folder's own preferences
    // lack of it is kept, and written now.
    const json::Value setWhileWaiting = _preferences->SetWhileWaiting();
    _writesAgain = nullptr;
    _preferences.reset();
    _isRefused = false;
    _preferences.emplace(_files);
    _writesAgain = &*_preferences;
    _preferences->SetWhereMissing(setWhileWaiting);
    // As after a start's own reads of them.
    ClearLeftoversLater();
}

void DataFolder::ReleaseLock() {
    try {
        _files.RunAndWait([release = _lock.Releaser()](IFileSystem&) { release(); });
    } catch (const FileException& error) {
        error_log::Write(error.Message());
    }
}

void DataFolder::EndUnanswered(int status) {
    _isEnding = true;
    _writesAgain = nullptr;
    _files.EndAfter([release = _lock.Releaser()](IFileSystem&) { release(); }, status);
}

void DataFolder::KnowAtStart(IFileSystem& fileSystem) {
    if (_listed.Descriptor >= 0) close(std::exchange(_listed.Descriptor, -1));
    _listed.Descriptor = _lock.OpenHeldFolder();
    if (_listed.Descriptor < 0) _listed.Descriptor = Open(_path);
    // Listed through the folder just locked.
    const std::optional<std::vector<std::string>> listed = NamesIn(_listed.Descriptor);
    if (!listed) return;
    for (const std::string& name : *listed) {
        // The log's files are its own lane's, never guarded, and so are their leftovers: a folder that holds them holds
        // no start. Earlier versions kept them beside the savegames, where they stay.
        if (InstanceLock::IsOwnName(name) || name == LogFolderName || name.ends_with(".log")) continue;
        if (const std::optional<std::string> file = TemporaryNameFor(name)) {
            if (!file->ends_with(".log")) _leftovers.push_back(name);
            _hasLeftovers = !_leftovers.empty();
        } else if (!IsKeptCopy(name)) {
            // Stamped as found: only the names that the game may guard, for on a network home each stamp is a round
            // trip, and a folder may hold many kept copies.
            _known.NoteFound(fileSystem, name);
        }
    }
    _fileSystem->KnowListedAtStart({listed->begin(), listed->end()});
}

void DataFolder::SetLeftoverCheck(LeftoverCheck check) {
    {
        const std::scoped_lock lock(_leftoverCheckMutex);
        _leftoverCheck = std::move(check);
    }
    ClearLeftoversLater();
}

void DataFolder::ClearLeftoversLater() {
    if (_hasLeftovers && !_isUnanswered) _files.RunInBackground([this](IFileSystem&) { ClearLeftovers(); });
}

void DataFolder::ClearLeftovers() {
    if (_leftovers.empty() || _isUnanswered || _isRefused) return;
    // Another run that is still writing may have them only while it holds the folder; and they are only in the folder
    // listed at start, which another may have taken the place of since.
    if (!_lock.IsHeld() || _listed.Descriptor < 0 || !_lock.IsAtPath(_listed.Descriptor)) return;
    LeftoverCheck check;
    {
        const std::scoped_lock lock(_leftoverCheckMutex);
        check = _leftoverCheck;
    }
    // The files set from above are told by the check set from above; until then only the preferences' are known.
    std::vector<std::string> own{Preferences::FileName, Preferences::BackupFileName};
    if (check) own = Guarded();
    // Looked at and moved as they are, for what the game's writes know of its files is no part of it.
    DiskFileSystem disk(_path);
    std::erase_if(_leftovers, [&](const std::string& leftover) {
        const std::optional<std::string> name = OwnFileOfLeftover(leftover, own);
        if (!name) return false;
        try {
            ClearLeftover(disk, _path, leftover, *name, check);
        } catch (const FileException& failure) {
            // Left as it is, which loses nothing; the next start tries again.
            error_log::Write(fmt::format("A file left by an earlier run stays: {}", failure.Message()));
        }
        return true;
    });
    _hasLeftovers = !_leftovers.empty();
}

void DataFolder::GuardFiles(std::vector<std::string> names) {
    {
        const std::scoped_lock lock(_guardedMutex);
        for (std::string& name : names) {
            if (std::ranges::find(_guarded, name) == _guarded.end()) _guarded.push_back(std::move(name));
        }
    }
    ClearLeftoversLater();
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

void DataFolder::WaitToMoveAside(const std::string& holder, const std::string& name, bool isUnreadable) {
    std::erase_if(_toKeepAside, [&](const ToKeep& file) { return file.Name == holder; });
    _toKeepAside.push_back({.Name = holder, .KeptAs = name, .IsUnreadable = isUnreadable});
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
            if (!file->KeptAs.empty()) {
                MoveAside(*file);
                isPreferencesWaited |= file->IsTold && IsPreferencesFile(file->KeptAs);
                file = _toKeepAside.erase(file);
                continue;
            }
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

void DataFolder::MoveAside(const ToKeep& file) {
    IFileSystem& disk = *_fileSystem;
    // Gone meanwhile, by the player's hand: nothing is left to keep.
    if (!disk.Exists(file.Name)) return;
    const std::string kept = MoveToKeptName(disk, file.Name, file.KeptAs, _known.NextKeptNumber(file.KeptAs));
    disk.SyncFolder();
    if (!file.IsUnreadable) return;
    _known.NoteKeptUnreadable(file.KeptAs);
    TellKeptUnreadable(file.KeptAs, kept);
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
