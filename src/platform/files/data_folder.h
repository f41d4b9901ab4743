#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/files/file_store.h"
#include "platform/files/preferences.h"

namespace homeroom::files {

/// Another running game has the folder. The message is meant for the player.
struct FolderInUseException : FileException {
    using FileException::FileException;
};

/// Reads a file by name from a folder found in the data folder's place: nothing if it is not there. Throws as
/// `IFileSystem::Read` does.
using FolderReader = std::function<std::optional<std::string>(const std::string& name)>;
/// What such a folder is to this game.
struct FolderVerdict {
    /// It holds someone else's files, which nothing of this game may replace.
    bool IsForeign = false;
    /// Files in it that this game did not write, which are kept aside before anything is written into the folder.
    std::vector<std::string> ToKeepAside;
};
/// Judges a folder found in the data folder's place. Runs on the writer's thread.
using ForeignFolderCheck = std::function<FolderVerdict(const FolderReader& read)>;

/// What the game knows of the files of a folder: the stamp that each had when the game last wrote, moved or removed
/// it, or judged it, and the bytes that the game last wrote there, by their hash. A file whose bytes are not those is
/// not the game's own, whatever it holds; one whose stamp is as noted is known unread, unless the stamp was taken
/// within the file system's clock's tick of the file's time, when a change in place could have left it as it was.
class KnownFiles {
public:
    using Hash = uint64_t;
    static Hash HashOf(std::string_view bytes);

    /// Knows the file under the name as the game has just left it, holding these bytes; nothing for a file that is not
    /// there.
    void Note(IFileSystem& fileSystem, const std::string& name, std::optional<Hash> bytes);
    /// Knows the file as found at start, unread: it is the player's, as it is.
    void NoteFound(IFileSystem& fileSystem, const std::string& name);
    /// The bytes of the plain file under the name if they are not what the game knows it to hold, and from then on
    /// knows it so; nothing for one that it knows, or for no plain file. Throws as `IFileSystem::Read` does.
    std::optional<std::string> ReadIfChanged(IFileSystem& fileSystem, const std::string& name);
    /// Whether the file of this stamp is the one that the game knows under the name, told unread.
    bool IsAsNoted(const std::string& name, const std::optional<FileStamp>& stamp) const;
    /// Whether the bytes are what the game last wrote under the name.
    bool IsOwn(const std::string& name, std::string_view bytes) const;
    /// For a folder new to the game.
    void Forget() { _files.clear(); }

private:
    struct Known {
        std::optional<FileStamp> Stamp;
        /// Nothing for a file found at start, which the game has not written yet.
        std::optional<Hash> Bytes;
        /// The stamp cannot tell a change made within the clock's tick of it.
        bool IsRacy = false;
    };

    std::map<std::string, Known> _files;
};

/// Keeps other instances of the game out of a folder. The system lifts it when the process ends, however that happens.
class InstanceLock {
public:
    explicit InstanceLock(std::string folder) : _folder(std::move(folder)) {}
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// Makes the folder if need be, and locks it. Throws `FolderInUseException`. Answers why the folder could not be
    /// made or opened; nothing if it could.
    std::error_code Take();

    /// Until one is set, every folder that can be read is this game's. May be called while files are written.
    void SetForeignFolderCheck(ForeignFolderCheck check);

    /// Locks the folder now in the data folder's place, if it is not the one locked: a folder held before is this
    /// game's again, and another one if it can be read and is not foreign. Throws `FolderInUseException` if another
    /// game has taken it meanwhile, and `FileException` if it is not this game's. Answers, for a folder new to this
    /// game, which may lack its files, what the check found in it; nothing for one held already.
    std::optional<FolderVerdict> Hold();

private:
    /// Throws if the folder open as `descriptor` cannot be read or is foreign.
    FolderVerdict CheckIsOurs(int descriptor);

    std::string _folder;
    /// Every folder held and still there, kept open so that no other folder can take on its identity.
    std::vector<int> _held;
    std::mutex _checkMutex;
    ForeignFolderCheck _isForeign;
};

/// The folder of the savegames, the preferences and the log, held by this process alone, and the one owner of its
/// files: every call into it, the lock and the listing at start among them, is made on the one thread of its
/// `FileStore`, by the store's rule that a wait gives up only on a folder that has answered nothing for its limit. Its
/// end waits for every write.
class DataFolder {
public:
    /// $XDG_DATA_HOME/homeroom, or ~/.local/share/homeroom where that is unset or relative.
    static std::string DefaultPath();

    /// A folder that another running game holds is refused, as `Refusal` says. `beforeEachCall` runs on the writer's
    /// thread before each call into the folder, as a slow or held folder would hold it, for tests. `whileWaiting` is
    /// called now and then while a call of this thread waits for the folder, from the start's first on (see
    /// `FileStore::SetWhileWaiting`).
    explicit DataFolder(std::string path, FileStore::Clock::duration silenceLimit = FolderSilenceLimit,
                        std::function<void()> beforeEachCall = {}, FileStore::WhileWaiting whileWaiting = {});
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return _path; }
    /// Why the folder could not be made, opened or read at start, so that nothing can be saved; nothing if it could.
    /// A folder that answered nothing is `std::errc::timed_out`, one that another running game holds
    /// `std::errc::device_or_resource_busy`. Decided once, as the start ends: a folder that answers after the start
    /// gave up on it is still one that did not answer.
    const std::error_code& Fault() const { return _fault; }
    /// Why another running game keeps this one out of the folder: nothing is written into it in this run, not even the
    /// log. Empty for a folder that the game holds.
    const std::string& Refusal() const { return _refusal; }
    /// The folder did not answer at start: nothing is written into it in this run, so that no file that could not be
    /// read is written over. Read by the writer's thread too.
    bool IsUnanswered() const { return _isUnanswered; }
    FileStore& Files() { return _files; }
    files::Preferences& Preferences() { return *_preferences; }
    /// Tells another player's folder, moved or linked into this one's place, from this game's own.
    void SetForeignFolderCheck(ForeignFolderCheck check) { _lock.SetForeignFolderCheck(std::move(check)); }
    /// The files that the game writes and that may come in from elsewhere (a copy restored, a sync tool): whatever
    /// they hold that the game did not write last is kept aside before it is written over. The preferences are among
    /// them from the start. May be called while files are written.
    void GuardFiles(std::vector<std::string> names);

private:
    class OwnFiles;

    /// Runs on the writer's thread, which does every write of the folder, so what it keeps needs no lock.
    void BeforeWrite();
    std::vector<std::string> Guarded();
    /// The folder's files at start are the player's.
    void KnowAtStart(IFileSystem& fileSystem);

    std::string _path;
    std::function<void()> _beforeEachCall;
    std::error_code _fault;
    std::atomic<bool> _isUnanswered = false;
    std::string _refusal;
    InstanceLock _lock;
    /// What the folder last found holds that this game did not write, until it is kept aside.
    std::vector<std::string> _toKeepAside;
    bool _isKeepingAside = false;
    std::mutex _guardedMutex;
    std::vector<std::string> _guarded;
    KnownFiles _known;
    std::unique_ptr<OwnFiles> _fileSystem;
    FileStore _files;
    std::optional<files::Preferences> _preferences;
    /// The preferences as the writer's thread reaches them, while they are there.
    std::atomic<files::Preferences*> _writesAgain = nullptr;
    void WriteAgain() {
        if (files::Preferences* preferences = _writesAgain.load()) preferences->WriteAgain();
    }
};

}  // namespace homeroom::files
