#include "platform/files/own_files.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include <fmt/core.h>

#include "platform/files/guarded_replace.h"

namespace homeroom::files {

/// The disk itself, each call heard: what the game does there to keep a file is no write of its own to judge.
class OwnFiles::HeardDisk final : public IFileSystem {
public:
    explicit HeardDisk(OwnFiles& files) : _files(files) {}
    std::optional<std::string> Read(const std::string& name) override { return _files.Read(name); }
    /// Read as the replacement judges it, which knows what it learns.
    std::optional<std::string> ReadStamped(const std::string& name, std::optional<FileStamp>& stamp) override {
        return _files.Heard([&] { return _files._disk.ReadStamped(name, stamp); });
    }
    bool Exists(const std::string& name) override { return _files.Exists(name); }
    std::optional<uint64_t> SizeOfFile(const std::string& name) override { return _files.SizeOfFile(name); }
    std::optional<FileStamp> StampOf(const std::string& name) override { return _files.StampOf(name); }
    std::vector<std::string> NamesLike(const std::string& name) override { return _files.NamesLike(name); }
    bool Exchange(const std::string& from, const std::string& to) override { return _files.Exchange(from, to); }
    void SyncFolder() override { _files.SyncFolder(); }
    // A replacement moves files and writes none, so that no judgement of the folder runs inside another.
    void Write(const std::string& name, std::string_view) override { Refuse(name); }
    void Append(const std::string& name, std::string_view) override { Refuse(name); }
    void Rename(const std::string& from, const std::string& to) override {
        _files.Heard([&] { return _files._disk.Rename(from, to); });
    }
    bool RenameIfFree(const std::string& from, const std::string& to) override {
        return _files.Heard([&] { return _files._disk.RenameIfFree(from, to); });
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

OwnFiles::OwnFiles(OwnFilesOwner folder, std::function<void()> beforeWrite, FileStore& lane,
                   const BeforeEachCall& beforeEachCall)
    : LaneFiles(
          folder.Path,
          // Once the folder is judged, as before every write: a write never makes its file anew in the place of what
          // waits to be kept.
          [this, beforeWrite = std::move(beforeWrite)] {
              beforeWrite();
              if (_writing) RefuseIfWaitingToKeep(*_writing);
          },
          lane, beforeEachCall),
      _folder(std::move(folder)) {}

namespace {

std::string Folded(std::string name) {
    // The case of ASCII letters alone, as a folder that folds case folds the game's own names.
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

void OwnFiles::KnowListedAtStart(std::set<std::string> names) {
    std::set<std::string> folded;
    for (const std::string& name : names)
        folded.insert(Folded(name));
    _listed = std::move(folded);
    _answered.clear();
}

bool OwnFiles::IsFreeSinceListing(const std::string& name) {
    if (!_listed || !_folder.IsStarting || !_folder.IsStarting()) return false;
    if (!_answered.insert(name).second) return false;
    return !_listed->contains(Folded(name));
}

std::optional<std::string> OwnFiles::ReadIfListed(const std::string& name) {
    if (!IsGuarded(name) && IsFreeSinceListing(name)) return std::nullopt;
    return Read(name);
}

std::optional<std::string> OwnFiles::Read(const std::string& name) {
    Touch(name);
    // The stamp of the very file read, through its descriptor: what it holds is known only as that file's.
    std::optional<FileStamp> stamp;
    try {
        std::optional<std::string> bytes = Heard([&] { return _disk.ReadStamped(name, stamp); });
        if (bytes && IsGuarded(name)) _folder.Known.NoteRead(name, *bytes, stamp);
        return bytes;
    } catch (const FileException&) {
        if (IsGuarded(name)) _folder.Known.NoteUnreadable(*this, name, std::current_exception(), stamp);
        throw;
    }
}

bool OwnFiles::Exchange(const std::string& from, const std::string& to) {
    return Heard([&] { return _disk.Exchange(from, to); });
}

void OwnFiles::Append(const std::string& name, std::string_view bytes) {
    RefuseIfUnanswered();
    Touch(name);
    Heard([&] { return _disk.Append(name, bytes); });
}

void OwnFiles::Write(const std::string& name, std::string_view bytes) {
    RefuseIfUnanswered();
    Touch(name);
    _writing = &name;
    struct Done {
        const std::string*& Writing;
        ~Done() { Writing = nullptr; }
    } done{_writing};
    Heard([&] { return _disk.Write(name, bytes); });
    _written[name] = KnownFiles::HashOf(bytes);
    NoteIfGuarded(name, _written[name]);
}

void OwnFiles::Rename(const std::string& from, const std::string& to) {
    RefuseIfUnanswered();
    Touch(from);
    Touch(to);
    if (IsGuarded(to)) {
        KeepIfUnreadable(to);
        HeardDisk disk(*this);
        try {
            if (const std::optional<std::string> kept = ReplaceGuarded(disk, _folder.Known, from, to))
                _folder.TellKeptUnreadable(to, *kept);
        } catch (const KeptLaterException& failure) {
            // The new file is in place, and what it replaced waits where it was written.
            _folder.WaitToMoveAside(failure.Holder, to, failure.IsUnreadable);
            const std::optional<KnownFiles::Hash> bytes = WrittenAs(from);
            _written.erase(from);
            NoteIfGuarded(to, bytes);
            throw;
        }
    } else {
        Heard([&] { return _disk.Rename(from, to); });
    }
    NoteMoved(from, to);
}

bool OwnFiles::RenameIfFree(const std::string& from, const std::string& to) {
    RefuseIfUnanswered();
    Touch(from);
    Touch(to);
    // One call that refuses a name that anything holds, where the file system has it: between a look and a rename,
    // what comes to the name would be written over. Nothing stands at the name that it takes, so nothing is judged.
    if (!Heard([&] { return _disk.RenameIfFree(from, to); })) return false;
    NoteMoved(from, to);
    return true;
}

std::optional<KnownFiles::Hash> OwnFiles::WrittenAs(const std::string& name) const {
    const auto written = _written.find(name);
    return written != _written.end() ? std::optional(written->second) : std::nullopt;
}

void OwnFiles::NoteMoved(const std::string& from, const std::string& to) {
    const std::optional<KnownFiles::Hash> bytes = WrittenAs(from);
    _written.erase(from);
    NoteIfGuarded(from, std::nullopt);
    NoteIfGuarded(to, bytes);
    // What moves to a kept name whole is what could not be read: a damaged file that can be is copied there.
    if (IsGuarded(from) && IsKeptNameOf(from, to)) {
        _folder.Known.NoteKeptUnreadable(from);
        _folder.TellKeptUnreadable(from, to);
    }
    if (IsGuarded(to)) _folder.Replaced(to);
}

void OwnFiles::Remove(const std::string& name) {
    RefuseIfUnanswered();
    Touch(name);
    RefuseIfWaitingToKeep(name);
    Heard([&] { return _disk.Remove(name); });
    _written.erase(name);
    NoteIfGuarded(name, std::nullopt);
}

void OwnFiles::RefuseIfWaitingToKeep(const std::string& name) const {
    if (!_folder.IsWaitingToKeep(name)) return;
    throw FileException(
        fmt::format("{} in the data folder {} cannot be kept aside yet, and nothing takes its place "
                    "until it is.",
                    name, _folder.Path));
}

void OwnFiles::KeepIfUnreadable(const std::string& name) {
    if (_folder.Known.IsFoundUnread(name)) {
        try {
            Read(name);
        } catch (const FileException&) {
            // Known as unreadable now.
        }
    }
    if (const Error why = _folder.Known.UnreadableWhy(name); why && !_folder.IsWaitingToKeep(name)) {
        _folder.WaitToKeep(name, FoundFile{std::nullopt, why});
    }
    _folder.KeepWaitingFiles();
    RefuseIfWaitingToKeep(name);
}

void OwnFiles::NoteIfGuarded(const std::string& name, std::optional<KnownFiles::Hash> bytes) {
    if (IsGuarded(name)) _folder.Known.Note(*this, name, bytes);
}

bool OwnFiles::IsGuarded(const std::string& name) {
    const std::vector<std::string> guarded = _folder.Guarded();
    return std::ranges::find(guarded, name) != guarded.end();
}

}  // namespace homeroom::files
