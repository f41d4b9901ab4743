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
      _run(fmt::format("{:08x}{:08x}", std::random_device()(), std::random_device()())) {}

std::string InstanceLock::LockFile::SideName(std::string_view kind) const {
    return fmt::format("{}.{}.{}", LockName, _run, kind);
}

InstanceLock::LockFile::Outcome InstanceLock::LockFile::Take(Locking folderLocking) {
    _folderLocking = folderLocking;
    _lastTry = Now();
    const UnusedWords unused{*this};
    // The name is free at nearly every start, and a slow folder makes each look cost as much as a step of the make:
    // made at once, and looked at only once the make finds it taken, or cannot be made where a look may tell why.
    std::optional<Placed> tried;
    if (_isLikelyFree) {
        tried = Make();
        if (tried == Placed::Done) return Outcome::Held;
    }
    for (int attempt = 0; attempt < 4; ++attempt) {
        AtName found = LookAt(Folder());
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
                return Unguarded();
            case AtName::Kind::Unknown:
                // Nothing is taken on a look that told nothing: looked at again, as a lock that may be held.
                Refuse({.Host = std::string(FolderHolder::UnnamedHost), .Since = Now(), .IsUnreadable = true});
                return Outcome::Unsure;
            case AtName::Kind::LockFile: break;
        }
        if (const std::optional<Shared::Holder> holder = Judge(found)) {
            Refuse(*holder);
            return Outcome::Refused;
        }
        if (const Placed placed = TakeOver(found); placed != Placed::Taken) return OutcomeOf(placed);
    }
    // Contended at every look: judged again at the next.
    Refuse({.Host = std::string(FolderHolder::UnnamedHost), .Since = Now()});
    return Outcome::Unsure;
}

void InstanceLock::LockFile::KeepFresh() {
    if (_isReleased || _isRefused) return;
    if (_isLost) throw FolderInUseException(LostMessage());
    const UnusedWords unused{*this};
    if (_held) Settle();
    if (!_held) {
        if (IsFolderGone()) return;
        if (Now() - _lastTry < RefreshEvery) return;
        const Outcome outcome = Take(_folderLocking);
        // This run plays on: what would have refused a start is no refusal of it.
        _isRefused = false;
        std::optional<Shared::Holder> holder;
        {
            const std::scoped_lock lock(_shared.Mutex);
            holder = std::exchange(_shared.Refuser, std::nullopt);
        }
        // Another run came in while this one had no lock file, and holds the folder now.
        if (outcome == Outcome::Refused)
            Lose(holder.value_or(Shared::Holder{.Host = std::string(FolderHolder::UnnamedHost)}));
        return;
    }
    // One look at the name before each write: the file held is known by its identity, which stays.
    for (int attempt = 0; attempt < 3; ++attempt) {
        struct stat named{};
        const bool isNamed =
            Heard([&] { return fstatat(Folder(), LockName.c_str(), &named, AT_SYMLINK_NOFOLLOW); }) == 0;
        if (!isNamed && errno != ENOENT) return;
        if (isNamed && files::IsSameFile(named, _heldStatus)) {
            if (Now() - _marked >= RefreshEvery) Mark();
            return;
        }
        // A folder deleted meanwhile holds nothing to keep out: the one made in its place is locked anew.
        if (!isNamed && IsFolderGone()) return;
        AtName found = LookAt(Folder());
        switch (found.What) {
            case AtName::Kind::Nothing: {
                // Removed, by a clean-up or by hand: made again.
                const Placed placed = Make();
                if (placed == Placed::Taken) continue;
                if (placed != Placed::Done) {
                    // Made again once it can be.
                    _held = {};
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
                Unguarded();
                _held = {};
                return;
            case AtName::Kind::Unknown: return;
            case AtName::Kind::LockFile: break;
        }
        // A copy of an earlier lock file put back, by a sync or backup tool: this run's again, unless it is
        // another run's that may be running.
        if (!IsOverAtOnce(found)) Lose(HolderOf(found));
        Mark(true);
        return;
    }
}

void InstanceLock::LockFile::Settle() {
    if (_isSideLeft) {
        // Held open under the name itself from now on, and the run's own name removed only once nothing holds it
        // open, so that a network file system has no open file to hide (FUSE's ".fuse_hidden").
        constexpr int Flags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
        Descriptor named(Heard([&] { return openat(Folder(), LockName.c_str(), Flags); }));
        struct stat status{};
        // Another file at the name is the look's to judge, which follows.
        if (named && fstat(named.Get(), &status) == 0 && files::IsSameFile(status, _heldStatus)) {
            // Its record lock goes with the descriptor that took it, which another of the same file would be refused.
            _held = {};
            _shared.Ground.Lock(named.Get(), false);
            _held = std::move(named);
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
        struct stat named{};
        if (Heard([&] { return fstatat(Folder(), LockName.c_str(), &named, AT_SYMLINK_NOFOLLOW); }) == 0 &&
            files::IsSameFile(named, _heldStatus)) {
            Heard([&] { return unlinkat(Folder(), LockName.c_str(), 0); });
        }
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
        const Words words = WordsOf(ReadWords(file.Get()).value_or(""));
        if (_shared.Self.IsThisMachine(words) && WordOf(words, "run") != _run && IsOverHere(words)) {
            Heard([&] { return unlinkat(Folder(), leftover.c_str(), 0); });
        }
    }
}

void InstanceLock::LockFile::NoteFolderRefused() {
    _isRefused = true;
    AtName found = LookAt(Folder());
    // A look that told nothing changes nothing of what was known: a start that knew nothing looks again.
    if (found.What == AtName::Kind::Unknown) {
        const std::scoped_lock lock(_shared.Mutex);
        if (!_shared.Refuser) {
            _shared.Refuser = Shared::Holder{.Host = std::string(FolderHolder::UnnamedHost),
                                             .Since = Now(),
                                             .IsKnownThere = true,
                                             .IsUnreadable = true};
        }
        return;
    }
    const Words words = WordsOf(found.Text);
    if (found.What != AtName::Kind::LockFile || _shared.Self.IsThisMachine(words) || words.empty()) {
        SetRefuser({.IsHere = true});
        return;
    }
    // A lock held is a sign of life.
    SetRefuser({.Host = HostOf(words), .Since = Now(), .IsKnownThere = true});
    _seen.reset();
}

std::string InstanceLock::LockFile::HostOf(const Words& words) {
    std::string host = WordOf(words, "host");
    if (host.empty()) host = WordOf(words, "machine").substr(0, 8);
    return host.empty() ? std::string(FolderHolder::UnnamedHost) : host;
}

std::optional<InstanceLock::Shared::Holder> InstanceLock::LockFile::Judge(const AtName& found) {
    const Words words = WordsOf(found.Text);
    const bool isHere = _shared.Self.IsThisMachine(words);
    if (IsOverAtOnce(found)) return std::nullopt;
    // Held by a run of this machine, which is running: for good.
    if (isHere) return Shared::Holder{.IsHere = true};
    // Another machine's, or words of none: over once they have stayed as they are through `StaleAfter` of this
    // run's own watching, whatever time they name. A record lock held, as NFS carries it, is a sign of life.
    const TimePoint now = Now();
    const bool isChanged = !_seen || !IsSameFile(_seen->Status, found.Status, true) || _seen->Text != found.Text;
    if (isChanged || _recordLocking == Locking::Refused) _seen = Seen{found.Status, found.Text, now};
    if (now - _seen->Since >= StaleAfter) return std::nullopt;
    return Shared::Holder{
        .Host = HostOf(words), .Since = _seen->Since, .IsKnownThere = _recordLocking == Locking::Refused};
}

bool InstanceLock::LockFile::IsOverAtOnce(const AtName& found) {
    const Words words = WordsOf(found.Text);
    // Told before its record lock is tried, which this run's own descriptor of the same file would refuse.
    if (WordOf(words, "run") == _run) return true;
    _recordLocking = _shared.Ground.Lock(found.File.Get(), false);
    if (_recordLocking == Locking::Refused) return false;
    if (found.Text.empty()) return true;
    if (!_shared.Self.IsThisMachine(words)) return false;
    return _recordLocking == Locking::Taken ? IsOverHere(words) : IsEndedHere(words);
}

bool InstanceLock::LockFile::IsEndedHere(const Words& words) const {
    if (!_shared.Self.IsThisStart(words)) return true;
    const int64_t process = NumberOf(words, "process");
    return process <= 0 || process == getpid() || (kill(pid_t(process), 0) != 0 && errno == ESRCH);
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
    return fmt::format("machine {}\nboot {}\nhost {}\nprocess {}\nrun {}\nmark {}\ntime {}\n", self.Id, self.Boot,
                       self.Host, getpid(), _run, ++_marks, SecondsNow());
}

bool InstanceLock::LockFile::IsAsJudged(const std::string& aside, const AtName& judged) {
    constexpr int Flags = O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    const Descriptor moved(Heard([&] { return openat(Folder(), aside.c_str(), Flags); }));
    struct stat status{};
    if (!moved || Heard([&] { return fstat(moved.Get(), &status); }) != 0) return false;
    return IsSameFile(status, judged.Status, true) && ReadWords(moved.Get()) == judged.Text;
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
    if (!file) return {};
    const std::string words = NewWords();
    const bool isWritten =
        Heard([&] { return pwrite(file.Get(), words.data(), words.size(), 0); }) == ssize_t(words.size()) &&
        // EINVAL: this file system has nothing to sync.
        (Heard([&] { return fsync(file.Get()); }) == 0 || errno == EINVAL);
    if (!isWritten) {
        Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
        return {};
    }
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
    if (!made) return errno == EEXIST ? Placed::Taken : Placed::Failed;
    _shared.Ground.Lock(made.Get(), false);
    const std::string words = NewWords();
    const bool isWritten =
        Heard([&] { return pwrite(made.Get(), words.data(), words.size(), 0); }) == ssize_t(words.size()) &&
        (Heard([&] { return fsync(made.Get()); }) == 0 || errno == EINVAL);
    if (!isWritten) {
        Heard([&] { return unlinkat(Folder(), LockName.c_str(), 0); });
        return Placed::Failed;
    }
    Hold(std::move(made));
    return Placed::Done;
}

bool InstanceLock::LockFile::IsFolderGone() const {
    struct stat folder{};
    return Heard([&] { return fstat(Folder(), &folder); }) != 0 || folder.st_nlink == 0;
}

void InstanceLock::LockFile::Hold(Descriptor file) {
    if (Heard([&] { return fstatat(Folder(), LockName.c_str(), &_heldStatus, AT_SYMLINK_NOFOLLOW); }) != 0)
        fstat(file.Get(), &_heldStatus);
    // The record lock of the file held before goes with its descriptor, once this one holds its own.
    _shared.Ground.Lock(file.Get(), false);
    _held = std::move(file);
    _marked = Now();
    SetUnguarded(false);
}

void InstanceLock::LockFile::Mark(bool isReplacing) {
    // A game before this one marked the file in place, and took one over so too.
    if (!isReplacing) {
        AtName found;
        found.Text = ReadWords(_held.Get()).value_or("");
        const std::string run = WordOf(WordsOf(found.Text), "run");
        if (!run.empty() && run != _run) Lose(HolderOf(found));
    }
    Descriptor file = WriteWords();
    if (!file) return;
    const std::string side = SideName("new");
    if (Heard([&] { return renameat(Folder(), side.c_str(), Folder(), LockName.c_str()); }) != 0) {
        Heard([&] { return unlinkat(Folder(), side.c_str(), 0); });
        return;
    }
    Hold(std::move(file));
}

InstanceLock::LockFile::Outcome InstanceLock::LockFile::Unguarded() {
    SetUnguarded(true);
    return Outcome::Without;
}

void InstanceLock::LockFile::SetUnguarded(bool isUnguarded) {
    const std::scoped_lock lock(_shared.Mutex);
    if (isUnguarded && !_shared.IsUnguarded) {
        info_log::Write(
            fmt::format("No lock file can be made at {} in {}, or what stands there can neither be used nor moved "
                        "aside: other machines that share the folder are not kept out.",
                        LockName, _path));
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
    return {.Host = HostOf(words), .IsHere = _shared.Self.IsThisMachine(words)};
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
