#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/instance_lock.h"
#include "platform/files/lock_name.h"

namespace homeroom::files {

/// What the lock tells other threads, and what outlives it in the work queued for the writer's thread.
struct InstanceLock::Shared {
    struct Holder {
        std::string Host;
        bool IsHere = false;
        /// Since when its words have been seen unchanged; nothing for a holder not watched.
        std::optional<lock_name::TimePoint> Since;
        bool IsKnownThere = false;
        bool IsUnreadable = false;
    };

    InstanceLock::Ground Ground;
    lock_name::MachineWords Self;
    std::unique_ptr<LockFile> File;

    mutable std::mutex Mutex;
    std::optional<Holder> Refuser;
    std::optional<Holder> LostTo;
    bool IsUnguarded = false;

    /// `ground` holds the system's own for what no test stands in for.
    explicit Shared(InstanceLock::Ground ground)
        : Ground(std::move(ground)), Self(Ground.Self.value_or(InstanceLock::ThisMachine())) {}

    /// The holder as another thread is told of it.
    std::optional<FolderHolder> Tell(const std::optional<Holder>& holder) const {
        if (!holder) return std::nullopt;
        FolderHolder told{.Host = holder->IsHere ? std::string() : holder->Host,
                          .IsKnownThere = holder->IsKnownThere,
                          .IsUnreadable = holder->IsUnreadable};
        if (holder->Since) {
            told.Unmarked = std::chrono::duration_cast<std::chrono::seconds>(Ground.Now() - *holder->Since);
        }
        return told;
    }
};

/// The lock file of one folder, open as `folder`: made exclusively, held open, checked against its name and marked
/// while this run holds it; or, while another run holds it, watched.
class InstanceLock::LockFile {
    using AtName = lock_name::AtName;
    using Descriptor = lock_name::Descriptor;
    using Locking = lock_name::Locking;
    using Placed = lock_name::Placed;
    using TimePoint = lock_name::TimePoint;
    using Words = lock_name::Words;

public:
    enum class Outcome {
        Held,
        /// Another run holds it.
        Refused,
        /// The folder is this run's, but no lock file can be made in it: it is full or read-only, or what stands at
        /// the name can neither be used nor moved aside.
        Without,
        /// What stands at the name could not be told: nothing is taken, and it is looked at again.
        Unsure,
    };

    LockFile(Descriptor folder, std::string path, Shared& shared);
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;
    ~LockFile() = default;

    int Folder() const { return _folder.Get(); }
    bool IsHeld() const { return bool(_held); }
    bool IsLost() const { return _isLost; }
    /// What the folder's own lock answered.
    Locking FolderLocking() const { return _folderLocking; }
    /// Once the refusal has ended, for a look that takes the folder.
    void EndRefusal() { _isRefused = false; }

    /// Looks at what stands at the name, after the folder's own lock answered so, and takes it if it can. A refusal
    /// is told to `Refuser`.
    Outcome Take(Locking folderLocking);

    /// While this run holds the lock file: sees that its name still leads to it, and marks it once `RefreshEvery` has
    /// passed. One removed is made again, and a stale copy or what is no lock file replaced; one of another run's
    /// means that the folder is lost. Without a lock file, one is made once it can be.
    void KeepFresh();

    /// Removes the lock file if its name still leads to the one that this run holds.
    void Release();

    /// Clears what runs of this machine that have ended left under their own names, as a kill between two steps of
    /// theirs does: only while this run holds the folder, and only what names one of them, for another machine's run
    /// may be using its names at this moment, and what a takeover moved aside may be a running game's for a moment.
    void ClearLeftovers();
    /// The same, at the first look once the folder is held, so that a start reads its files first.
    void ClearLeftoversLater() { _hasLeftoversToClear = true; }

    /// Reads who holds the folder, whose own lock has refused this run.
    void NoteFolderRefused();

private:
    /// What was seen of another machine's lock file while it kept this run out.
    struct Seen {
        struct stat Status;
        std::string Text;
        TimePoint Since;
    };

    TimePoint Now() const { return _shared.Ground.Now(); }

    /// A folder held without a lock file keeps no other machine out, as one whose name is taken by a stranger.
    Outcome OutcomeOf(Placed placed) { return placed == Placed::Done ? Outcome::Held : Unguarded(); }

    static std::string HostOf(const Words& words);

    /// This run's own name of the lock file: "homeroom.lock.<run>.new" for its words to be put in place, ".old" for a
    /// stale one moved aside.
    std::string SideName(std::string_view kind) const;

    /// Who holds the lock file found, if a run may be running there: nothing for a lock file left by one that has
    /// ended, which is taken over.
    std::optional<Shared::Holder> Judge(const AtName& found);

    /// Whether the lock file found was left by a run that has ended, as this machine can tell at once: one without
    /// words, which no run that writes them first leaves but one cut short by a kill; this run's own; and one of this
    /// machine, once the system's locks are free, whatever its words say, or where they prove nothing, once its process
    /// or its start has gone.
    bool IsOverAtOnce(const AtName& found);

    /// Whether the run of this machine that the words name is over, while this run holds the folder's lock: it is,
    /// unless the file system keeps no locks.
    bool IsOverHere(const Words& words) const { return _folderLocking == Locking::Taken || IsEndedHere(words); }

    /// Whether the run of this machine that the words name has ended, by its start and its process.
    bool IsEndedHere(const Words& words) const;

    /// Moves the stale lock file to a name of this run's own, sees that it is the very file judged, unchanged, and
    /// only then puts this run's in its place: of two runs that take one stale lock over at once, one does.
    Placed TakeOver(const AtName& judged);

    /// This run's words, for a new mark.
    std::string NewWords();

    /// Whether the file moved to the name `aside` is the lock file judged, unchanged: by its identity, and by its words
    /// read anew, since a network client may tell the identity and times of what it last saw under the name that
    /// was moved, whatever the server holds there now.
    bool IsAsJudged(const std::string& aside, const AtName& judged);

    /// Writes this run's words anew under a name of its own, synced, for them to be put in place.
    Descriptor WriteWords();

    /// Puts this run's words at the name if nothing holds it. Words written for a name found taken are kept for the
    /// next make of the same take.
    Placed Make();

    /// Removes the words kept for a make that did not come.
    void DropWords();
    /// Words written for a name that turned out taken serve the make that follows the look, and go with the look.
    struct UnusedWords {
        LockFile& File;
        ~UnusedWords() { File.DropWords(); }
    };

    /// What the start left for its first look: the lock file held through the run's own second name of it, which is
    /// opened under the lock's name and removed, and the leftovers.
    void Settle();

    /// Where no name can be taken exclusively but by making a file there, the words follow the make, and a run that
    /// finds them cut short takes them for a kill's.
    Placed MakeInPlace();

    bool IsFolderGone() const;

    /// Holds the file just put at the name, known from then on by what the name leads to: on a network file system a
    /// link may show another inode than the descriptor that wrote it (sshfs numbers each name's file apart).
    void Hold(Descriptor file);

    /// Writes the words anew and renames them over the name: the name leads to the new file, which this run holds from
    /// then on. A mark that fails is tried again at the next. `isReplacing` for a name that leads to another file.
    void Mark(bool isReplacing = false);

    Outcome Unguarded();

    void SetUnguarded(bool isUnguarded);

    bool PutStrangerAside();

    void Refuse(const Shared::Holder& holder);

    void SetRefuser(Shared::Holder holder);

    Shared::Holder HolderOf(const AtName& found) const;

    [[noreturn]] void Lose(Shared::Holder holder);

    std::string LostMessage() const;

    Descriptor _folder;
    std::string _path;
    Shared& _shared;
    /// This run's own mark, which no other run's lock file holds.
    std::string _run;
    int64_t _marks = 0;
    /// What the folder's own lock answered.
    Locking _folderLocking = Locking::NotKept;
    /// What the record lock of the lock file last judged answered.
    Locking _recordLocking = Locking::NotKept;
    /// The lock file at the name, while this run holds it, and what tells it from others.
    Descriptor _held;
    struct stat _heldStatus{};
    TimePoint _marked{};
    /// When the name was last looked at to take it.
    TimePoint _lastTry{};
    std::optional<Seen> _seen;
    bool _isRefused = false;
    bool _isLost = false;
    bool _isReleased = false;
    /// Whether the last look found the name free, as it is at nearly every start.
    bool _isLikelyFree = true;
    /// The words written for a make that found the name taken, under the run's own name.
    Descriptor _words;
    /// Whether the run's own name still leads to the lock file made, which is held through it until the first look.
    bool _isSideLeft = false;
    bool _hasLeftoversToClear = false;
};

}  // namespace homeroom::files
