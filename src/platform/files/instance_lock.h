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

#include <sys/stat.h>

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

/// Another game that holds the data folder, as this run sees it.
struct FolderHolder {
    /// The other machine's name from its words; empty when it is this machine.
    std::string Host;
    /// How long this run has watched its words unchanged, on its own steady clock: not how old they are, which no
    /// clock of this machine can tell. Counted only while each look saw them in time; a look that the folder held
    /// starts it again.
    std::chrono::seconds Unmarked{0};
    /// `Host` is no name from its words, which named none or could not be read, but the lock's own "another machine":
    /// for the player to be told in their language.
    bool IsUnnamed = false;
    /// That game is known to be there: the system's lock of the folder or of its lock file, which this file system
    /// shares with it, is held. Nothing counts down to its end, which only its quit brings.
    bool IsThere = false;
    /// What stands at the lock's name could not be read just now (a network file system's failure): who holds the
    /// folder is not known, and the lock is looked at again.
    bool IsUnread = false;

    /// `Host` where the words name no machine: the player is shown words of the game's own in its place.
    static constexpr std::string_view UnnamedHost = "another machine";
};

/// Keeps other instances of the game out of a folder, on this machine and on others that share it. The folder itself
/// is locked, which a full or read-only folder allows too, and so is a lock file in it, whose record lock a network
/// file system carries to its server. Where the file system keeps locks on its client alone, the lock file's words
/// tell: they name the machine (by a keyed hash of its id), its start, the process and the run, and change at every
/// mark. The lock file is never without its words: they are written and synced under a name of the run's own and
/// linked into place, exclusively, and each mark writes them anew and puts them in place of what it has just proven
/// this run's. Whose a file at the name is, is told by its words alone, read afresh: an inode proves nothing on a file
/// system that numbers files by path (sshfs, FUSE's). A run of this machine is over once its process has gone or is
/// no game, whatever locks that a network mount keeps apart say; another machine's once its words have stayed
/// unchanged through `StaleAfter` of this run's own watching, never by the two machines' clocks. A takeover moves the
/// stale file to a name of the run's own, checks that it is the file judged, and only then links its own: of two runs
/// that find one stale lock, one wins. The system lifts the locks when the process ends, however that happens.
class InstanceLock {
public:
    /// The lock file, in the folder: no file of the player's.
    static constexpr std::string_view FileName = "homeroom.lock";
    /// How often the owner marks its lock file as fresh while it runs.
    static constexpr std::chrono::seconds RefreshEvery{30};
    /// How long a lock file of another machine, unchanged while this run watches it, keeps this run out: a run there
    /// that ended without a word.
    static constexpr std::chrono::minutes StaleAfter{5};
    /// How often a start that another machine's lock keeps out looks at it again.
    static constexpr std::chrono::seconds WatchEvery{5};

    /// What a lock of the system answers.
    enum class Locking {
        Taken,
        /// Another run holds it.
        Refused,
        /// The file system keeps no locks, so that a lock taken proves nothing.
        NotKept,
    };
    /// Locks the open folder or lock file if no other run has it locked. Stands in for the system's locks in tests, as
    /// the client of a network file system that sees no other client's locks.
    using LockCall = std::function<Locking(int descriptor, bool isFolder)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    /// A machine as its lock files name it: its id and the id of its start are hashed before they are written.
    struct Machine {
        std::string Host;
        std::string Id;
        std::string Boot;
        /// The space of process numbers of this run, where the system tells it (a container may have its own).
        std::string Processes;
    };
    /// This machine, as the system names it.
    static const Machine& ThisMachine();
    /// What the lock stands on: the system's own, but for what a test stands in for, such as another machine's client
    /// (its locks and its identity) or a steady clock that the test sets.
    struct Ground {
        LockCall Lock;
        Clock Now;
        std::optional<Machine> Self;
        /// How often the folder's owner looks at its lock, where a test wants it sooner than every `RefreshEvery`
        /// while it holds the folder and every `WatchEvery` while another game keeps it out.
        std::optional<std::chrono::milliseconds> LookEvery;
        /// Changes in place what a look at the status of a file or folder answers: a test stands in for a file system
        /// that numbers its files by path (sshfs, every one on FUSE's high-level interface), where whatever is renamed
        /// in under a name answers the device and inode of what was there.
        std::function<void(struct stat&)> Status;
        /// Stands in for a file system that cannot exchange two names (`RENAME_EXCHANGE`: sshfs, NFS), which a run
        /// finds out by itself otherwise.
        bool HasNoExchange;
    };

    explicit InstanceLock(std::string folder, Ground ground = {});
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    /// Makes the folder if need be, and locks it. Throws `FolderInUseException` if another run has it, and then keeps
    /// watching that run's lock for `Watch`. Answers why the folder could not be made or opened; nothing if it could.
    std::error_code Take();
    /// Once `Take` was refused by another machine's lock: looks at that lock again, and takes the folder over if its
    /// words have stayed unchanged for `StaleAfter` of this run's watching, each look answered within `WatchEvery` and
    /// within twice that of the last look that saw them (else the count starts again), or at once if it has gone.
    /// Answers whether the folder is this run's now, which the folder's start then follows. A refusal by a game of this
    /// machine, which is running, is for good: false.
    bool Watch();
    /// Whether this run holds the folder's lock file, so that no other run writes into the folder.
    bool IsHeld() const;
    /// The folder that `Take` locked, open, as a descriptor of the caller's own; -1 if it locked none.
    int OpenHeldFolder() const;
    /// Marks the lock file as fresh, once `RefreshEvery` has passed, and sees that its name still leads to the file
    /// that this run holds, making it again if it has gone. Throws `FolderInUseException` once another run has taken
    /// the folder over.
    void KeepFresh();
    /// Removes the lock file if it is still this run's; work for the writer's thread, as the folder's last call.
    std::function<void()> Releaser() const;
    /// Lets go of all that `Take` took, as though the folder had never been taken: for a start given up on while it
    /// took it.
    void LetGo();

    /// The game that keeps this run out of the folder, while it does. Safe on any thread.
    std::optional<FolderHolder> Refuser() const;
    /// Whether the refusal may end, for it is another machine's: `Watch` looks on. Safe on any thread.
    bool IsWatching() const;
    /// The game that has taken the folder over while this run held it. Safe on any thread.
    std::optional<FolderHolder> LostTo() const;
    /// Whether other machines are not kept out, because this run holds the folder without a lock file: none could be
    /// made (a full disk, a folder that fails the make), or what stands at the lock's name could neither be used nor
    /// moved aside. A folder that takes no new file at all (read-only) is not: nothing is written into it either.
    /// Ends once the lock file is made, which is tried before each write. Safe on any thread.
    bool IsUnguarded() const;
    /// How often the folder's owner looks at the lock, while it holds the folder or while it waits for it.
    std::chrono::milliseconds LookEvery(bool isWatching) const;
    /// Whether a name in the folder is one of the lock's own: the lock file, or a name under which a run makes it.
    static bool IsOwnName(std::string_view name);

    /// Whether the path names the folder open as `folder`, one of those held: by its identity, and where that is no
    /// proof (a FUSE or network file system numbers folders by path) by the lock's name at the path, which holds this
    /// run's words. On the writer's thread.
    bool IsAtPath(int folder);

    /// Until one is set, every folder that can be read is this game's. May be called while files are written.
    void SetForeignFolderCheck(ForeignFolderCheck check);

    /// Locks the folder now in the data folder's place, if it is not the one locked: a folder held before is this
    /// game's again, and another one if it can be read and is not foreign. Throws `FolderInUseException` if another
    /// game has taken it meanwhile, and `FileException` if it is not this game's. Answers, for a folder new to this
    /// game, which may lack its files, what the check found in it; nothing for one held already.
    std::optional<FolderVerdict> Hold();

private:
    class LockFile;
    struct Shared;

    /// Throws if the folder open as `descriptor` cannot be read or is foreign.
    FolderVerdict CheckIsOurs(int descriptor);
    /// Whether the identity of the folder held open as `held`, found at the path, is proof that it is the folder at the
    /// path: its file system numbers its own files, or this run holds no lock file, or the lock's name at the path
    /// holds this run's words, read through the path.
    bool IsProvenAtPath(int held);
    /// Throws as `CheckIsOurs` does for the folder now at the path, known as the one held open as `held` by its
    /// identity, unless that is proven.
    void CheckHeldAtPath(int held);
    /// The folder open and locked, or -1 if it cannot be opened; throws if another run has it.
    int LockFolder(std::error_code& fault, Locking& locking);
    void ForgetRefuser();

    std::string _folder;
    /// Every folder held and still there, kept open so that no other folder can take on its identity.
    std::vector<int> _held;
    /// The folder of a start refused, open and not locked, while its lock is watched; -1 otherwise.
    int _watched = -1;
    /// Shared with the work that keeps it fresh and removes it, which may outlive the lock on a folder that holds it.
    std::shared_ptr<Shared> _shared;
    std::mutex _checkMutex;
    ForeignFolderCheck _isForeign;
    /// Whether the file system of the folder held numbers its files by what they are, once asked.
    std::optional<bool> _hasOwnNumbers;
};

}  // namespace homeroom::files
