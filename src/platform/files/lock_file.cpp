#include "platform/files/lock_file.h"

#include <csignal>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/info_log.h"
#include "platform/files/folder_descriptor.h"

namespace homeroom::files {

using namespace lock_name;

InstanceLock::LockFile::LockFile(Descriptor folder, std::string path, Shared& shared)
    : _folder(std::move(folder)),
      _path(std::move(path)),
      _shared(shared),
      _run(fmt::format("{:08x}{:08x}", std::random_device()(), std::random_device()())),
      _canExchange(!_shared.Ground.HasNoExchange) {}

std::string InstanceLock::LockFile::SideName(std::string_view kind) const {
    return fmt::format("{}.{}.{}", LockName, _run, kind);
}

InstanceLock::LockFile::Outcome InstanceLock::LockFile::Take(Locking folderLocking) {
    _folderLocking = folderLocking;
    const UnusedWords unused{*this};
    // The name is free at nearly every start, and a slow folder makes each look cost as much as a step of the make:
    // made at once, and looked at only once the make finds it taken, or cannot be made where a look may tell why.
    std::optional<Placed> tried;
    if (_isLikelyFree) {
        tried = Make();
        if (tried == Placed::Done) return Outcome::Held;
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        const TimePoint asked = Now();
        AtName found = Look();
        _isLikelyFree = found.What == AtName::Kind::Nothing;
        switch (found.What) {
            case AtName::Kind::Nothing:
                // What the make just answered for a free name, it answers again.
                if (tried && tried != Placed::Taken) return OutcomeOf(*tried);
                tried.reset();
                if (const Placed placed = Make(); placed != Placed::Taken) return OutcomeOf(placed);
                continue;
            case AtName::Kind::Stranger:
                if (PutStrangerAside()) continue;
                return Unguarded("can neither be used nor moved aside");
            case AtName::Kind::Unknown: {
                // Nothing is taken on a look that told nothing: looked at again, as a lock that may be held, by the
                // holder last seen, if any.
                Shared::Holder holder = Unnamed(Now(), true);
                if (const std::scoped_lock lock(_shared.Mutex); _shared.Refuser) {
                    holder = *_shared.Refuser;
                    holder.IsUnread = true;
                }
                Refuse(holder);
                return Outcome::Unsure;
            }
            case AtName::Kind::LockFile: break;
        }
        if (const std::optional<Shared::Holder> holder = Judge(found, asked)) {
            Refuse(*holder);
            return Outcome::Refused;
        }
        if (const Placed placed = TakeOver(found); placed != Placed::Taken) return OutcomeOf(placed);
    }
    // Contended at every look: judged again at the next.
    Refuse(Unnamed(Now()));
    return Outcome::Unsure;
}

InstanceLock::LockFile::Outcome InstanceLock::LockFile::OutcomeOf(Placed placed) {
    if (placed == Placed::Done) return Outcome::Held;
    // A folder that takes no new file takes no write of the game's either, and needs no telling.
    if (placed != Placed::Taken && _makeError != EROFS && _makeError != EACCES && _makeError != EPERM) {
        Unguarded(fmt::format("cannot be made ({})", std::generic_category().message(_makeError)));
    }
    return Outcome::Without;
}

void InstanceLock::LockFile::KeepFresh(const std::function<void()>& beforeRemake) {
    if (_isReleased || _isRefused) return;
    if (_isLost) throw FolderInUseException(LostMessage());
    const UnusedWords unused{*this};
    if (_held) Settle();
    if (!_held) {
        // Tried before each write, so that a write that can land (a disk that had no room) finds its lock made first,
        // in a folder that is still this game's.
        if (IsFolderGone()) return;
        beforeRemake();
        const Outcome outcome = Take(_folderLocking);
        // This run plays on: what would have refused a start is no refusal of it.
        _isRefused = false;
        std::optional<Shared::Holder> holder;
        {
            const std::scoped_lock lock(_shared.Mutex);
            holder = std::exchange(_shared.Refuser, std::nullopt);
        }
        // Another run came in while this one had no lock file, and holds the folder now.
        if (outcome == Outcome::Refused) Lose(holder.value_or(Unnamed(std::nullopt)));
        return;
    }
    // The name's words, read afresh at each look before each write: nothing else tells the file held from another
    // renamed in under its name (an inode, which a network file system numbers by path, does not). Looked at once more
    // after a mark.
    for (int attempt = 0; attempt < 3; ++attempt) {
        AtName found = Look();
        switch (found.What) {
            case AtName::Kind::Nothing: {
                // A folder deleted meanwhile holds nothing to keep out: the one made in its place is locked anew.
                if (IsFolderGone()) return;
                // Removed, by a clean-up or by hand: made again, in a folder that is still this game's.
                beforeRemake();
                const Placed placed = Make();
                if (placed == Placed::Taken) continue;
                if (placed != Placed::Done) {
                    // Made again once it can be.
                    _held = {};
                    OutcomeOf(placed);
                    return;
                }
                info_log::Write(
                    fmt::format("{} in {} had gone from its name while the game held it, and is made "
                                "again.",
                                LockName, _path));
                return;
            }
            case AtName::Kind::Stranger:
                if (PutStrangerAside()) continue;
                Unguarded("can neither be used nor moved aside");
                _held = {};
                return;
            case AtName::Kind::Unknown: return;
            case AtName::Kind::LockFile: break;
        }
        // A copy of an earlier lock file put back, by a sync or backup tool: this run's again, unless it is another
        // run's that may be running.
        if (!IsOverAtOnce(found)) Lose(HolderOf(found));
        if (found.Text == _heldWords && Now() - _marked < RefreshEvery) return;
        found.File = {};
        const Marked marked = Mark(found.Text);
        if (marked == Marked::Failed) return;
    }
}

bool InstanceLock::LockFile::IsThisRuns(const AtName& found) const {
    return found.What == AtName::Kind::LockFile && WordOf(WordsOf(found.Text), "run") == _run;
}

void InstanceLock::LockFile::Settle() {
    if (_isSideLeft) {
        // Held open under the name itself from now on, and the run's own name removed only once nothing holds it
        // open, so that a network file system has no open file to hide (FUSE's ".fuse_hidden").
        AtName found = Look();
        // Another file at the name is the look's to judge, which follows.
        if (found.What == AtName::Kind::LockFile && found.Text == _heldWords) {
            // Its record lock goes with the descriptor that took it, which another of the same file would be refused.
            _held = {};
            _shared.Ground.Lock(found.File.Get(), false);
            _held = std::move(found.File);
            _isSideLeft = false;
            Heard([&] { return unlinkat(Folder(), SideName("new").c_str(), 0); });
        }
    }
    if (std::exchange(_hasLeftoversToClear, false)) ClearLeftovers();
}

void InstanceLock::LockFile::DropWords() {
    if (!_words) return;
    _words = {};
    Heard([&] { return unlinkat(Folder(), SideName("new").c_str(), 0); });
}

void InstanceLock::LockFile::Release() {
    if (std::exchange(_isReleased, true)) return;
    if (_held && !_isLost) {
        AtName found = Look();
        found.File = {};
        if (IsThisRuns(found)) Heard([&] { return unlinkat(Folder(), LockName.c_str(), 0); });
    }
    _held = {};
    DropWords();
    // Once it is closed.
    if (std::exchange(_isSideLeft, false)) Heard([&] { return unlinkat(Folder(), SideName("new").c_str(), 0); });
}

void InstanceLock::LockFile::ClearLeftovers() {
    const std::optional<std::vector<std::string>> names = NamesIn(Folder());
    if (!names) return;
    std::vector<std::string> leftovers;
    for (const std::string& name : *names) {
        if (IsSideName(name) && name.find(_run) == std::string::npos) leftovers.push_back(name);
    }
    constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    for (const std::string& leftover : leftovers) {
        const Descriptor file(Heard([&] { return openat(Folder(), leftover.c_str(), Flags); }));
        struct stat status{};
        if (!file || Heard([&] { return fstat(file.Get(), &status); }) != 0 || !S_ISREG(status.st_mode)) continue;
        const std::optional<std::string> text = ReadWords(file.Get());
        const Words words = WordsOf(text.value_or(""));
        // An empty one is what a kill leaves just after the make of its words; another machine's run that makes its
        // own at this moment finds it gone and makes it again, for this run holds the name meanwhile.
        const bool isEnded = text && text->empty();
        if (isEnded || (IsOfThisMachine(words) && WordOf(words, "run") != _run && !IsRunningHere(words))) {
            Heard([&] { return unlinkat(Folder(), leftover.c_str(), 0); });
        }
    }
}

void InstanceLock::LockFile::NoteFolderRefused() {
    _isRefused = true;
    AtName found = Look();
    // A look that told nothing changes nothing of what was known: a start that knew nothing looks again.
    if (found.What == AtName::Kind::Unknown) {
        const std::scoped_lock lock(_shared.Mutex);
        if (!_shared.Refuser) _shared.Refuser = Unnamed(Now());
        _shared.Refuser->IsThere = true;
        _shared.Refuser->IsUnread = true;
        return;
    }
    const Words words = WordsOf(found.Text);
    if (found.What != AtName::Kind::LockFile || _shared.Self.IsThisMachine(words) || words.empty()) {
        SetRefuser({.IsHere = true, .IsThere = true});
        return;
    }
    // A lock held is a sign of life, and says that the other game is there.
    Shared::Holder holder = HolderOf(found);
    holder.Since = Now();
    holder.IsThere = true;
    SetRefuser(std::move(holder));
    _seen.reset();
}

std::string InstanceLock::LockFile::HostOf(const Words& words) {
    std::string host = WordOf(words, "host");
    if (host.empty()) host = WordOf(words, "machine").substr(0, 8);
    return host.empty() ? std::string(FolderHolder::UnnamedHost) : host;
}

std::optional<InstanceLock::Shared::Holder> InstanceLock::LockFile::Judge(const AtName& found, TimePoint asked) {
    const Words words = WordsOf(found.Text);
    if (IsOverAtOnce(found)) return std::nullopt;
    const bool isThere = _recordLocking == Locking::Refused;
    // Held by a run of this machine, which is running: for good.
    if (IsOfThisMachine(words)) return Shared::Holder{.IsHere = true, .IsThere = isThere};
    // Another machine's, or words of none: over once they have stayed as they are through `StaleAfter` of this
    // run's own watching, whatever time they name, each look answered within its interval: a look that the folder
    // held (a server stopped) saw nothing of the time it was held, and starts the count again. A record lock held,
    // as NFS carries it, is a sign of life.
    const TimePoint now = Now();
    const bool isInTime = _sawName && now - asked <= WatchEvery && now - *_sawName <= 2 * WatchEvery;
    _sawName = now;
    const bool isChanged = !_seen || !IsSameFile(_seen->Status, found.Status, true) || _seen->Text != found.Text;
    if (isChanged || !isInTime || isThere) _seen = Seen{found.Status, found.Text, now};
    if (now - _seen->Since >= StaleAfter) return std::nullopt;
    Shared::Holder holder = HolderOf(found);
    holder.Since = _seen->Since;
    holder.IsThere = isThere;
    return holder;
}

bool InstanceLock::LockFile::IsOverAtOnce(const AtName& found) {
    const Words words = WordsOf(found.Text);
    // Told before its record lock is tried, which this run's own descriptor of the same file would refuse.
    if (WordOf(words, "run") == _run) return true;
    _recordLocking = _shared.Ground.Lock(found.File.Get(), false);
    if (_recordLocking == Locking::Refused) return false;
    if (found.Text.empty()) return true;
    if (!IsOfThisMachine(words)) return false;
    // A live game of this machine holds the folder whatever the locks say, which two mounts of one network folder
    // keep apart; a kill leaves a process that is gone, and a number taken since by another program names no game.
    return !IsRunningHere(words);
}

bool InstanceLock::LockFile::IsRunningHere(const Words& words) const {
    if (!IsOfThisMachine(words) || !_shared.Self.IsThisStart(words)) return false;
    const int64_t process = NumberOf(words, "process");
    return process != getpid() && IsRunningGame(process, NumberOf(words, "started"));
}

Placed InstanceLock::LockFile::TakeOver(const AtName& judged) {
    const std::string aside = SideName("old");
    Heard([&] { return unlinkat(Folder(), aside.c_str(), 0); });
    if (Heard([&] { return renameat(Folder(), LockName.c_str(), Folder(), aside.c_str()); }) != 0) {
        // Gone already: its game quit, or another run moved it first, and the first to make its own holds it.
        return errno == ENOENT ? Make() : Placed::Failed;
    }
    if (!IsAsJudged(aside, judged)) {
        // Another run's, made or marked meanwhile: put back, and judged again.
        PlaceExclusively(Folder(), aside, LockName);
        Heard([&] { return unlinkat(Folder(), aside.c_str(), 0); });
        return Placed::Taken;
    }
    const Placed placed = Make();
    // The lock file of a run that has ended is the game's own.
    Heard([&] { return unlinkat(Folder(), aside.c_str(), 0); });
    return placed;
}

std::string InstanceLock::LockFile::NewWords() {
    const MachineWords& self = _shared.Self;
    std::string words =
        fmt::format("machine {}\nboot {}\nhost {}\nprocess {}\n", self.Id, self.Boot, self.Host, getpid());
    // Where the system tells them, the process's start, which no later process of its number shares, and the space of
    // numbers it is in.
    if (ProcessStarted() >= 0) words += fmt::format("started {}\n", ProcessStarted());
    if (!self.Processes.empty()) words += fmt::format("processes {}\n", self.Processes);
    return words + fmt::format("run {}\nmark {}\ntime {}\n", _run, ++_marks, SecondsNow());
}

bool InstanceLock::LockFile::IsAsJudged(const std::string& aside, const AtName& judged) {
    constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    const Descriptor moved(Heard([&] { return openat(Folder(), aside.c_str(), Flags); }));
    struct stat status{};
    if (!moved || Heard([&] { return fstat(moved.Get(), &status); }) != 0) return false;
    if (ReadWords(moved.Get()) != judged.Text) return false;
    return !judged.Text.empty() ||
           (status.st_size == judged.Status.st_size && status.st_mtim.tv_sec == judged.Status.st_mtim.tv_sec &&
            status.st_mtim.tv_nsec == judged.Status.st_mtim.tv_nsec);
}

Descriptor InstanceLock::LockFile::WriteWords() {
    const std::string side = SideName("new");
    // The name is this run's own, and free but where this run left it: the second name of the lock file just made,
    // or what a failed removal kept.
    if (std::exchange(_isSideLeft, false)) Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
    const auto make = [&] {
        return Descriptor(Heard([&] {
            return openat(Folder(), side.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                          S_IRUSR | S_IWUSR | S_IRGRP);
        }));
    };
    Descriptor file = make();
    if (!file && errno == EEXIST) {
        Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
        file = make();
    }
    if (!file) {
        _makeError = errno;
        return {};
    }
    std::string words = NewWords();
    const bool isWritten =
        Heard([&] { return pwrite(file.Get(), words.data(), words.size(), 0); }) == ssize_t(words.size()) &&
        // EINVAL: this file system has nothing to sync.
        (Heard([&] { return fsync(file.Get()); }) == 0 || errno == EINVAL);
    if (!isWritten) {
        // A write cut short leaves errno as it was: as a full disk's.
        _makeError = errno != 0 ? errno : ENOSPC;
        Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
        return {};
    }
    _written = std::move(words);
    return file;
}

Placed InstanceLock::LockFile::Make() {
    Descriptor file = _words ? std::move(_words) : WriteWords();
    if (!file) return Placed::Failed;
    const std::string side = SideName("new");
    Placed placed = PlaceExclusively(Folder(), side, LockName);
    if (placed == Placed::Done) {
        // Held through the run's own name until the first look after the start, which has nothing to wait for
        // meanwhile (`Settle`).
        _isSideLeft = true;
        Hold(std::move(file));
        return Placed::Done;
    }
    if (placed == Placed::Taken) {
        // For the make after the look, if the name is free by then.
        _words = std::move(file);
        return placed;
    }
    _makeError = errno;
    file = {};
    Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
    if (placed != Placed::Unsupported) return placed;
    placed = MakeInPlace();
    return placed;
}

Placed InstanceLock::LockFile::MakeInPlace() {
    Descriptor made(Heard([&] {
        return openat(Folder(), LockName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                      S_IRUSR | S_IWUSR | S_IRGRP);
    }));
    if (!made) {
        _makeError = errno;
        return errno == EEXIST ? Placed::Taken : Placed::Failed;
    }
    _shared.Ground.Lock(made.Get(), false);
    std::string words = NewWords();
    const bool isWritten =
        Heard([&] { return pwrite(made.Get(), words.data(), words.size(), 0); }) == ssize_t(words.size()) &&
        (Heard([&] { return fsync(made.Get()); }) == 0 || errno == EINVAL);
    if (!isWritten) {
        _makeError = errno != 0 ? errno : ENOSPC;
        Heard([&] { return unlinkat(Folder(), LockName.c_str(), 0); });
        return Placed::Failed;
    }
    _written = std::move(words);
    Hold(std::move(made));
    return Placed::Done;
}

bool InstanceLock::LockFile::IsFolderGone() const {
    struct stat folder{};
    return Heard([&] { return fstat(Folder(), &folder); }) != 0 || folder.st_nlink == 0;
}

void InstanceLock::LockFile::Hold(Descriptor file) {
    // The record lock of the file held before goes with its descriptor, once this one holds its own.
    _shared.Ground.Lock(file.Get(), false);
    _held = std::move(file);
    _heldWords = _written;
    _marked = Now();
    SetUnguarded(false);
}

InstanceLock::LockFile::Marked InstanceLock::LockFile::Mark(const std::string& judged) {
    // Words kept for a make are written again.
    _words = {};
    Descriptor file = WriteWords();
    if (!file) return Marked::Failed;
    const std::string side = SideName("new");
    const auto drop = [&] { Heard([&] { return unlinkat(Folder(), side.c_str(), 0); }); };
    // What the words go in place of must be proven this run's, or the copy judged, as it is replaced: the sync above
    // may have been held for minutes, in which another machine may have taken the folder over by the rules.
    const auto isProven = [&](const std::optional<std::string>& text) {
        return text && (*text == judged || WordOf(WordsOf(*text), "run") == _run);
    };
    if (_canExchange) {
        if (Heard([&] { return renameat2(Folder(), side.c_str(), Folder(), LockName.c_str(), RENAME_EXCHANGE); }) ==
            0) {
            if (isProven(ReadWordsAt(Folder(), side))) {
                Hold(std::move(file));
                drop();
                return Marked::Done;
            }
            // Another's, which came meanwhile: back in its place, so that the game whose lock was taken stops.
            Heard([&] { return renameat2(Folder(), side.c_str(), Folder(), LockName.c_str(), RENAME_EXCHANGE); });
            drop();
            return Marked::Unproven;
        }
        if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
            drop();
            return errno == ENOENT ? Marked::Unproven : Marked::Failed;
        }
        // NFS, FUSE's file systems, sshfs among them: not asked again.
        _canExchange = false;
    }
    // Read again just before the rename, the window of that one call.
    AtName found = Look();
    found.File = {};
    if (found.What != AtName::Kind::LockFile || !isProven(found.Text)) {
        drop();
        return Marked::Unproven;
    }
    if (Heard([&] { return renameat(Folder(), side.c_str(), Folder(), LockName.c_str()); }) != 0) {
        drop();
        return Marked::Failed;
    }
    Hold(std::move(file));
    return Marked::Done;
}

InstanceLock::LockFile::Outcome InstanceLock::LockFile::Unguarded(std::string_view why) {
    SetUnguarded(true, why);
    return Outcome::Without;
}

void InstanceLock::LockFile::SetUnguarded(bool isUnguarded, std::string_view why) {
    const std::scoped_lock lock(_shared.Mutex);
    if (isUnguarded && !_shared.IsUnguarded) {
        info_log::Write(
            fmt::format("{} in {} {}: other machines that share the folder are not kept out until it can be made.",
                        LockName, _path, why));
    }
    _shared.IsUnguarded = isUnguarded;
}

bool InstanceLock::LockFile::PutStrangerAside() {
    const std::optional<std::string> kept = MoveAside(Folder());
    if (kept) {
        info_log::Write(
            fmt::format("{} in {} is no lock file of the game's, and is kept as it is as {}.", LockName, _path, *kept));
    }
    return kept.has_value();
}

void InstanceLock::LockFile::Refuse(const Shared::Holder& holder) {
    _isRefused = true;
    SetRefuser(holder);
}

void InstanceLock::LockFile::SetRefuser(Shared::Holder holder) {
    const std::scoped_lock lock(_shared.Mutex);
    _shared.Refuser = std::move(holder);
}

InstanceLock::Shared::Holder InstanceLock::LockFile::HolderOf(const AtName& found) const {
    const Words words = WordsOf(found.Text);
    const bool isNamed = !WordOf(words, "host").empty() || !WordOf(words, "machine").empty();
    return {.Host = HostOf(words), .IsHere = IsOfThisMachine(words), .IsUnnamed = !isNamed};
}

InstanceLock::Shared::Holder InstanceLock::LockFile::Unnamed(std::optional<TimePoint> since, bool isUnread) {
    return {.Host = std::string(FolderHolder::UnnamedHost), .Since = since, .IsUnnamed = true, .IsUnread = isUnread};
}

void InstanceLock::LockFile::Lose(Shared::Holder holder) {
    {
        const std::scoped_lock lock(_shared.Mutex);
        _shared.LostTo = std::move(holder);
    }
    _isLost = true;
    _held = {};
    throw FolderInUseException(LostMessage());
}

std::string InstanceLock::LockFile::LostMessage() const {
    return fmt::format(
        "Another game has taken over the data folder {}, and nothing is saved into it while that "
        "game has it.",
        _path);
}

}  // namespace homeroom::files
