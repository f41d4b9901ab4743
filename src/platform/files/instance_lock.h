#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/files/file_system.h"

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

/// Keeps other instances of the game out of a folder, on this machine and on others that share it. The folder itself
/// is locked, which a full or read-only folder allows too, and so is a lock file in it, whose record lock a network
/// file system carries to its server. Where the file system keeps locks on its client alone, the lock file's words
/// tell: they name the machine, the process and a time that the owner keeps fresh, and only a run that has ended, or a
/// lock file left unrefreshed for `StaleAfter`, is taken over. The system lifts the locks when the process ends,
/// however that happens.
class InstanceLock {
public:
    /// The lock file, in the folder: no file of the player's.
    static constexpr std::string_view FileName = "homeroom.lock";
    /// How often the owner marks its lock file as fresh while it runs.
    static constexpr std::chrono::seconds RefreshEvery{30};
    /// How long a lock file of another machine, unrefreshed, keeps others out: a run there that ended without a word.
    static constexpr std::chrono::minutes StaleAfter{5};

    /// Locks the open folder or lock file if no other run has it locked: false if one has. Stands in for the system's
    /// locks in tests, as the client of a network file system that sees no other client's locks.
    using LockCall = std::function<bool(int descriptor, bool isFolder)>;

    explicit InstanceLock(std::string folder, LockCall lock = {});
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// Makes the folder if need be, and locks it. Throws `FolderInUseException`. Answers why the folder could not be
    /// made or opened; nothing if it could.
    std::error_code Take();
    /// Whether this run holds the folder's lock file, so that no other run writes into the folder.
    bool IsHeld() const;
    /// Marks the lock file as fresh, once `RefreshEvery` has passed. Throws `FolderInUseException` if another run has
    /// taken it over meanwhile, as it may once this one has made no call into the folder for `StaleAfter`.
    void KeepFresh();
    /// The same as work that may outlive the lock, for the writer's thread when it is idle.
    std::function<void()> FreshKeeper() const;
    /// Removes the lock file if it is still this run's; work for the writer's thread, as the folder's last call.
    std::function<void()> Releaser() const;

    /// Until one is set, every folder that can be read is this game's. May be called while files are written.
    void SetForeignFolderCheck(ForeignFolderCheck check);

    /// Locks the folder now in the data folder's place, if it is not the one locked: a folder held before is this
    /// game's again, and another one if it can be read and is not foreign. Throws `FolderInUseException` if another
    /// game has taken it meanwhile, and `FileException` if it is not this game's. Answers, for a folder new to this
    /// game, which may lack its files, what the check found in it; nothing for one held already.
    std::optional<FolderVerdict> Hold();

private:
    class LockFile;
    struct Held;

    /// Throws if the folder open as `descriptor` cannot be read or is foreign.
    FolderVerdict CheckIsOurs(int descriptor);
    /// The folder open and locked, or -1 if it cannot be opened; throws if another run has it.
    int LockFolder(std::error_code& fault);

    std::string _folder;
    LockCall _lock;
    /// Every folder held and still there, kept open so that no other folder can take on its identity.
    std::vector<int> _held;
    /// Shared with the work that keeps it fresh and removes it, which may outlive the lock on a folder that holds it.
    std::shared_ptr<Held> _lockFile;
    std::mutex _checkMutex;
    ForeignFolderCheck _isForeign;
};

}  // namespace homeroom::files
