#pragma once

#include <functional>
#include <map>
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

/// Judges the files that have come into the data folder that the game holds since the game last wrote or looked at
/// them: `read` reads only those, and answers nothing for the rest. Answers those that this game did not write, which
/// are kept aside before anything is written into the folder. Runs on the writer's thread.
using ArrivalCheck = std::function<std::vector<std::string>(const FolderReader& read)>;

/// What the game knows of the files of a folder without reading them: the stamp that each had when the game last wrote,
/// moved or removed it, or read it to judge it. A file with another stamp is not as the game left it.
class KnownFiles {
public:
    /// Knows the file under the name as it is now.
    void Note(IFileSystem& fileSystem, const std::string& name);
    /// Reads the plain file under the name if the game does not know it as it is now, and knows it from then on;
    /// nothing for one that it knows, or for no plain file. Throws as `IFileSystem::Read` does.
    std::optional<std::string> ReadIfChanged(IFileSystem& fileSystem, const std::string& name);
    /// For a folder new to the game.
    void Forget() { _stamps.clear(); }

private:
    std::map<std::string, std::optional<FileStamp>> _stamps;
};

/// Keeps other instances of the game out of a folder. The system lifts it when the process ends, however that happens.
class InstanceLock {
public:
    /// Makes the folder if need be. Throws `FolderInUseException`.
    explicit InstanceLock(const std::string& folder);
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// Why the folder could not be made or opened at start; nothing if it could.
    const std::error_code& Fault() const { return _fault; }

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
    std::error_code _fault;
    /// Every folder held and still there, kept open so that no other folder can take on its identity.
    std::vector<int> _held;
    std::mutex _checkMutex;
    ForeignFolderCheck _isForeign;
};

/// The folder of the savegames, the preferences and the log, held by this process alone. Its end waits for every write.
class DataFolder {
public:
    /// $XDG_DATA_HOME/homeroom, or ~/.local/share/homeroom where that is unset or relative.
    static std::string DefaultPath();

    /// Throws as `InstanceLock` does.
    explicit DataFolder(std::string path) : _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    /// Why the folder could not be made or opened at start, so that nothing can be saved; nothing if it could.
    const std::error_code& Fault() const { return _lock.Fault(); }
    FileStore& Files() { return _files; }
    files::Preferences& Preferences() { return _preferences; }
    /// Tells another player's folder, moved or linked into this one's place, from this game's own.
    void SetForeignFolderCheck(ForeignFolderCheck check) { _lock.SetForeignFolderCheck(std::move(check)); }
    /// Tells the files that this game did not write, which come into the folder while it holds it, from its own. Until
    /// one is set, every file is the game's. May be called while files are written.
    void SetArrivalCheck(ArrivalCheck check);
    /// Called on the writer's thread, under a lock, when a folder new to this game is taken in the data folder's
    /// place: made after start, or put there. It must not wait.
    void SetOnTaken(std::function<void()> onTaken);

private:
    /// Runs on the writer's thread, which does every write of the folder, so what it keeps needs no lock.
    void BeforeWrite();
    /// The files that have come into the folder, which this game did not write.
    std::vector<std::string> Arrivals();
    /// The folder's files at start are the player's.
    KnownFiles KnownAtStart();

    std::string _path;
    InstanceLock _lock{_path};
    /// What the folder last found holds that this game did not write, until it is kept aside.
    std::vector<std::string> _toKeepAside;
    bool _isKeepingAside = false;
    std::mutex _onTakenMutex;
    std::function<void()> _onTaken;
    std::mutex _arrivalCheckMutex;
    ArrivalCheck _arrivalCheck;
    DiskFileSystem _fileSystem{_path, [this] { BeforeWrite(); },
                               [this](const std::string& name) { _known.Note(_fileSystem, name); }};
    KnownFiles _known = KnownAtStart();
    FileStore _files{_fileSystem};
    files::Preferences _preferences{_files};
};

}  // namespace homeroom::files
