#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/files/file_store.h"
#include "platform/files/folder_descriptor.h"
#include "platform/files/instance_lock.h"
#include "platform/files/known_files.h"
#include "platform/files/lane_files.h"
#include "platform/files/leftovers.h"
#include "platform/files/preferences.h"

namespace homeroom::files {

class OwnFiles;

/// The folder of the savegames, the preferences and the log, held by this process alone, and the one owner of its
/// files: every call into it, the lock and the listing at start among them, is made on the one thread of its
/// `FileStore`, by the store's rule that a wait gives up only on a folder that has answered nothing for its limit. Its
/// end waits for every write.
class DataFolder {
public:
    /// The folder of the log's files in the data folder, which its lane alone looks into.
    static constexpr const char* LogFolderName = "logs";

    /// $XDG_DATA_HOME/homeroom, or ~/.local/share/homeroom where that is unset or relative.
    static std::string DefaultPath();
    /// The absolute path with its links followed as far as it leads, and the rest as it is named, as `RealPath` has it.
    /// Looks into every folder on the way.
    static std::string RealPathOf(const std::string& path);

    using FolderHolder = files::FolderHolder;

    /// A folder that another running game holds is refused, as `Refusal` says. `beforeEachCall` runs on the writer's
    /// thread before each call into the folder, as a slow or held folder would hold it, for tests. `whileWaiting` is
    /// called now and then while a call of this thread waits for the folder, from the start's first on (see
    /// `FileStore::SetWhileWaiting`); with it, the start's own calls (the lock, the listing, the preferences' reads)
    /// wait for a folder that does not answer for as long as it takes, for it shows the wait and a way to end it.
    /// `lock` stands in for what the folder's lock stands on, for tests.
    explicit DataFolder(std::string path, FileStore::Clock::duration silenceLimit = FolderSilenceLimit,
                        BeforeEachCall beforeEachCall = {}, FileStore::WhileWaiting whileWaiting = {},
                        InstanceLock::Ground lock = {});
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return _path; }
    /// The path with its links followed, as far as it leads, as the owner found it at start: what other threads
    /// compare names with, so that none of them calls into the folder. The path as it is named where the folder did
    /// not answer.
    const std::string& RealPath() const { return _realPath; }
    /// Why the folder could not be made, opened or read at start, so that nothing can be saved; nothing if it could.
    /// A folder that answered nothing is `std::errc::timed_out`, one that another running game holds
    /// `std::errc::device_or_resource_busy`. Decided once, as the start ends: a folder that answers after the start
    /// gave up on it is still one that did not answer.
    const std::error_code& Fault() const { return _fault; }
    /// Why another running game kept this one out of the folder at start: nothing is written into it while it does,
    /// not even the log. Empty for a folder that the game held at start.
    const std::string& Refusal() const { return _refusal; }
    /// The game that keeps this run out of the folder while it does (it may change, and ends once this run takes the
    /// folder over); nothing when the folder is this run's. Safe on the main thread.
    std::optional<FolderHolder> Refuser() const;
    /// Whether the folder is this run's now: held since the start, or taken over since from another machine's game
    /// whose lock went unmarked, once its files have been listed and its preferences read again as at a start. Not
    /// while another game keeps this run out, once the folder is lost, or for one that did not answer at start.
    /// Safe on the main thread, which learns of a takeover as the store reports its work (`ReportFailures`).
    bool IsHeldNow() const;
    /// Once this run has lost its folder to another game while it played: who holds it. Safe on the main thread.
    std::optional<FolderHolder> LostTo() const {
        return _holderForTests.LostTo ? _holderForTests.LostTo() : _lock.LostTo();
    }
    /// Whether other machines are not kept out, because what stands at the lock's name could neither be used nor moved
    /// aside.
    bool IsUnguarded() const {
        return _holderForTests.IsUnguarded ? _holderForTests.IsUnguarded() : _lock.IsUnguarded();
    }
    /// What the panels of the game are shown of other games in tests, in place of what the lock finds, which its own
    /// tests pin: each answer that is set replaces the lock's.
    struct HolderForTests {
        std::function<std::optional<FolderHolder>()> Refuser;
        std::function<std::optional<FolderHolder>()> LostTo;
        std::function<bool()> IsUnguarded;
    };
    void SetHolderForTests(HolderForTests holder) { _holderForTests = std::move(holder); }
    /// The folder did not answer at start: nothing is written into it in this run, so that no file that could not be
    /// read is written over. Read by the writer's thread too.
    bool IsUnanswered() const { return _isUnanswered; }
    FileStore& Files() { return _files; }
    /// The log's own lane into the folder, whose files are in `LogFolderName` in it: a second writer of the owner,
    /// with its own silence and its own folder, so that a log that the folder holds, whichever of its calls, holds no
    /// save. Its changes keep the rules of every write here: never through a link, never into a folder that did not
    /// answer at start, and only into one that the owner holds.
    FileStore& LogFiles() { return _logFiles; }
    /// Lets other runs in at once, for a run that ends without its end while the log's lane is held: the lock file,
    /// which its end would remove, goes now on the owner's lane.
    void ReleaseLock();
    /// Ends the process with `status`, for an end that has given up on a folder that answers nothing: what has not
    /// begun is dropped, and the lock file, which the end would remove, goes as the owner's last call if the folder
    /// answers again before the process can end (`FileStore::EndAfter`), so that the next start, on this machine or
    /// another, is let in at once rather than waiting out a lock that nothing holds.
    [[noreturn]] void EndUnanswered(int status);
    files::Preferences& Preferences() { return *_preferences; }
    /// The game's start, its scenes loading: a read of a file that the start's listing did not show, and whose absence
    /// changes nothing of the player's, is answered from it (see `OwnFiles::KnowListedAtStart`). Ending it again does
    /// nothing.
    void BeginStart();
    void EndStart();
    /// A file that could not be read, moved aside whole.
    struct KeptUnreadable {
        std::string Name;
        std::string Kept;
    };
    /// The files that could not be read and have been moved aside since the last call, for the player to be told.
    /// Safe on any thread.
    std::vector<KeptUnreadable> TakeKeptUnreadable();
    /// Tells another player's folder, moved or linked into this one's place, from this game's own.
    void SetForeignFolderCheck(ForeignFolderCheck check) { _lock.SetForeignFolderCheck(std::move(check)); }
    /// Tells a leftover of an earlier run, at a temporary name of a guarded file, that holds only what the game's files
    /// hold, so that it goes: the leftovers of the files guarded from above wait for it, and only the preferences' are
    /// judged without it. May be called while files are written.
    void SetLeftoverCheck(LeftoverCheck check);
    /// The files that the game writes and that may come in from elsewhere (a copy restored, a sync tool): whatever
    /// they hold that the game did not write last is kept aside before it is written over. The preferences are among
    /// them from the start. May be called while files are written.
    void GuardFiles(std::vector<std::string> names);

private:
    /// A file to keep aside before it is written over, and what was found of it, if it was read already.
    struct ToKeep {
        std::string Name;
        /// The guarded file whose kept name it takes, moved there whole: for what a replacement has brought out and
        /// left at the new file's name. Empty for a file kept under its own name's.
        std::string KeptAs;
        /// What moves to `KeptAs` could not be read, and is told once kept.
        bool IsUnreadable = false;
        std::optional<FoundFile> Found;
        /// What was found is what the game knows of the file.
        bool IsKnown = false;
        /// The log has said that it cannot be kept yet.
        bool IsTold = false;
    };

    /// Runs on the writer's thread, which does every write of the folder, so what it keeps needs no lock.
    void BeforeWrite();
    /// Looks, apart from the writes, at the guarded files that the game has not written since it last looked, once the
    /// writes queued meanwhile are done.
    void LookLater();
    void LookAtGuardedFiles();
    /// Keeps aside what waits for it: each file by itself, so that one that fails holds only the writes of its name.
    void KeepWaitingFiles();
    void WaitToKeep(const std::string& name, std::optional<FoundFile> found);
    void WaitToMoveAside(const std::string& holder, const std::string& name, bool isUnreadable);
    /// Moves what waits at the holder to its guarded file's kept name.
    void MoveAside(const ToKeep& file);
    void TellKeptUnreadable(const std::string& name, const std::string& kept);
    /// Whether what stands under the name waits to be kept aside, so that nothing may replace it yet.
    bool IsWaitingToKeep(const std::string& name) const;
    void RefuseIfUnanswered() const;
    /// Looks again at the lock of another machine's game that keeps this run out, on the writer's thread, and takes the
    /// folder over as a start would once it may.
    void WatchRefuser(IFileSystem& fileSystem);
    /// The owner's look at its lock while it holds the folder, on the writer's thread whenever it is idle.
    void KeepHeld();
    /// On the main thread, once the folder has been taken over: its preferences are read again, what this run set
    /// while it waited and they lack is kept and saved, and writes let in.
    void BecomeHeld();
    std::vector<std::string> Guarded();
    /// The folder's files at start are the player's, and what earlier runs left at temporary names waits to be
    /// cleared.
    void KnowAtStart(IFileSystem& fileSystem);
    /// Clears, once the writes queued meanwhile are done, the leftovers found at start of files known as the game's
    /// by now.
    void ClearLeftoversLater();
    void ClearLeftovers();

    std::string _path;
    std::string _realPath;
    BeforeEachCall _beforeEachCall;
    std::error_code _fault;
    std::atomic<bool> _isUnanswered = false;
    std::string _refusal;
    /// Another game keeps this run out now: nothing is written. Read by the writer's threads too.
    std::atomic<bool> _isRefused = false;
    /// The writer's thread, while it does what a start does in a folder just taken over.
    std::atomic<std::thread::id> _takingOverOn;
    HolderForTests _holderForTests;
    InstanceLock _lock;
    /// The refuser as the last look before a takeover saw it, for the moment between the takeover and `BecomeHeld`.
    mutable std::mutex _refuserMutex;
    std::optional<FolderHolder> _takenFrom;
    /// What the folder last found holds that this game did not write, until it is kept aside.
    std::vector<ToKeep> _toKeepAside;
    bool _isKeepingAside = false;
    std::mutex _keptUnreadableMutex;
    std::vector<KeptUnreadable> _keptUnreadable;
    std::mutex _guardedMutex;
    std::vector<std::string> _guarded;
    KnownFiles _known;
    /// What earlier runs left at temporary names, found at start, until it is cleared, and the folder that they are
    /// in; only the writer's thread sees them.
    std::vector<std::string> _leftovers;
    FolderDescriptor _listed;
    /// Whether any wait, for the other threads.
    std::atomic<bool> _hasLeftovers = false;
    std::mutex _leftoverCheckMutex;
    LeftoverCheck _leftoverCheck;
    /// The guarded files written since the last look at them all, and whether a look is queued.
    std::set<std::string> _writtenSinceLook;
    bool _isLookQueued = false;
    /// The folder is ending: nothing is looked at any more.
    std::atomic<bool> _isEnding = false;
    std::atomic<bool> _isStarting = false;
    std::unique_ptr<OwnFiles> _fileSystem;
    FileStore _files;
    std::optional<files::Preferences> _preferences;
    /// The preferences as the writer's thread reaches them, while they are there.
    std::atomic<files::Preferences*> _writesAgain = nullptr;
    void WriteAgain() {
        if (files::Preferences* preferences = _writesAgain.load()) preferences->WriteAgain();
    }
    /// Ends before the folder's own files, whose lane judges the folders that it writes into.
    std::unique_ptr<LogLane> _logFileSystem;
    FileStore _logFiles;
};

}  // namespace homeroom::files
