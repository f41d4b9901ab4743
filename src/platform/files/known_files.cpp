#include "platform/files/known_files.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include <fmt/core.h>

namespace homeroom::files {

KnownFiles::Hash KnownFiles::HashOf(std::string_view bytes) {
    // FNV-1a: what tells the game's own bytes from others needs no secret, only to be the same in every run.
    Hash hash = 14695981039346656037ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    }
    return hash;
}

namespace {

/// Whether the file system's clock ticks in whole seconds: one whose times have no fraction of a second ticks once a
/// second (twice as slowly on some removable disks); others tick with the kernel's clock.
bool IsCoarse(const FileStamp& stamp) {
    return stamp.ModifiedNs % 1'000'000'000 == 0 && stamp.ChangedNs % 1'000'000'000 == 0;
}

std::chrono::nanoseconds CalendarNow() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch());
}

}  // namespace

KnownFiles::KnownFiles(Clock now) : _now(now ? std::move(now) : Clock(CalendarNow)) {}

bool KnownFiles::IsWithinTick(const FileStamp& stamp) const {
    using namespace std::chrono;
    const nanoseconds tick = IsCoarse(stamp) ? nanoseconds(2s) : nanoseconds(20ms);
    return nanoseconds(std::max(stamp.ModifiedNs, stamp.ChangedNs)) + tick > _now();
}

void KnownFiles::Note(IFileSystem& fileSystem, const std::string& name, std::optional<Hash> bytes) {
    try {
        const std::optional<FileStamp> stamp = fileSystem.StampOf(name);
        _files[name] = {.Stamp = stamp, .Bytes = stamp ? bytes : std::nullopt, .IsRacy = stamp && IsWithinTick(*stamp)};
    } catch (const FileException&) {
        // Judged by its bytes the next time it is asked for.
        _files[name] = {.Bytes = bytes, .IsRacy = true};
    }
}

void KnownFiles::NoteKept(const std::string& name, std::string_view bytes) {
    // Without a stamp, which could be of a change made since the bytes were read.
    _files[name] = {.Bytes = HashOf(bytes), .IsRacy = true};
}

void KnownFiles::NoteFound(IFileSystem& fileSystem, const std::string& name) {
    try {
        _files[name] = {.Stamp = fileSystem.StampOf(name), .IsFound = true};
    } catch (const FileException&) {
        _files.erase(name);
    }
}

void KnownFiles::NoteRead(const std::string& name, std::string_view bytes, const std::optional<FileStamp>& stamp) {
    _unreadableSpells.erase(name);
    const auto known = _files.find(name);
    if (known == _files.end() || !known->second.IsFound) return;
    if (!stamp || known->second.Stamp != stamp) {
        // An arrival: judged by its bytes against nothing of the game's, as a file that the game never knew is.
        _files.erase(known);
        return;
    }
    known->second.Bytes = HashOf(bytes);
}

void KnownFiles::NoteUnreadable(IFileSystem& fileSystem, const std::string& name, Error why,
                                const std::optional<FileStamp>& opened) {
    if (IsOwnUnreadable(fileSystem, name, name, opened)) return;
    try {
        // A link, a folder or a device holds no file's bytes: the write's rename puts it out of the way, or fails.
        if (const std::optional<FileStamp> stamp = fileSystem.StampOf(name)) {
            _files[name] = {.Stamp = stamp, .Unreadable = std::move(why)};
        }
    } catch (const FileException&) {
        _files[name] = {.Unreadable = std::move(why)};
    }
}

void KnownFiles::NoteKeptUnreadable(const std::string& name) {
    _unreadableSpells.insert(name);
}

bool KnownFiles::IsOwnUnreadable(IFileSystem& fileSystem, const std::string& name, const std::string& holder,
                                 const std::optional<FileStamp>& opened) const {
    if (opened) return IsAsWritten(name, opened);
    if (!_unreadableSpells.contains(name)) return false;
    try {
        return IsAsWritten(name, fileSystem.StampOf(holder));
    } catch (const FileException&) {
        return false;
    }
}

bool KnownFiles::FoldsCase(IFileSystem& fileSystem, const std::string& name) {
    if (_foldsCase) return *_foldsCase;
    std::string other = name;
    for (char& letter : other) {
        const auto byte = static_cast<unsigned char>(letter);
        letter = static_cast<char>(std::islower(byte) ? std::toupper(byte) : std::tolower(byte));
    }
    // A name without letters tells nothing.
    if (other == name) return false;
    try {
        _foldsCase = fileSystem.StampOf(other).has_value();
    } catch (const FileException&) {
        return false;
    }
    return *_foldsCase;
}

Error KnownFiles::UnreadableWhy(const std::string& name) const {
    const auto known = _files.find(name);
    return known != _files.end() ? known->second.Unreadable : nullptr;
}

FoundFile FindWhole(IFileSystem& fileSystem, const std::string& name) {
    try {
        return files::Find(fileSystem, name);
    } catch (const FileException&) {
        return {std::nullopt, std::current_exception()};
    }
}

namespace {

/// As `FindWhole` for the plain file of this stamp: one too large is told by its size, unread.
FoundFile ReadPlainFile(IFileSystem& fileSystem, const std::string& name, const FileStamp& stamp) {
    if (stamp.Size <= DiskFileSystem::MaxFileSize) return FindWhole(fileSystem, name);
    return {std::nullopt, MakeError<FileTooLargeException>(fmt::format("Could not read {}: it is larger than {} bytes",
                                                                       name, DiskFileSystem::MaxFileSize))};
}

}  // namespace

std::optional<FoundFile> KnownFiles::ReadIfChanged(IFileSystem& fileSystem, const std::string& name) {
    // Taken before the bytes, so that a change while they are read shows the next time.
    const std::optional<FileStamp> stamp = fileSystem.StampOf(name);
    const auto known = _files.find(name);
    // One whose stamp was taken within the clock's tick is read once that tick has passed, and judged by its bytes as
    // its write replaces it until then.
    if (known != _files.end() && known->second.Stamp == stamp &&
        (!known->second.IsRacy || (stamp && IsWithinTick(*stamp)))) {
        return std::nullopt;
    }
    // As it was known before the read, which may note it.
    const std::optional<Known> before = known != _files.end() ? std::optional(known->second) : std::nullopt;
    const bool isAsWritten = IsAsWritten(name, stamp);
    // A link or a folder under a file's name is put out of the way by the write, and what it leads to is left alone.
    FoundFile found = stamp ? ReadPlainFile(fileSystem, name, *stamp) : FoundFile{};
    const bool isOwn = before && found.Bytes && before->Bytes == HashOf(*found.Bytes);
    if (found.Bytes) _unreadableSpells.erase(name);
    // The game's own file that cannot be read back, where every read of its name fails (a sync client or a scanner
    // that holds it), is what the game left there while its stamp stays so: it is not moved aside at every write.
    if (found.Unreadable && isAsWritten) {
        Known& own = _files[name] = *before;
        own.Stamp = stamp;
        own.IsRacy = IsWithinTick(*stamp);
        return std::nullopt;
    }
    // Whatever it holds is known from now on: as the game's, or as what is kept aside before it is written over. One
    // that cannot be read is not read again while its stamp stays.
    _files[name] = {.Stamp = stamp,
                    .Bytes = found.Bytes ? std::optional(HashOf(*found.Bytes)) : std::nullopt,
                    .IsRacy = stamp && !found.Unreadable && IsWithinTick(*stamp),
                    .Unreadable = found.Unreadable};
    if (isOwn || !found.IsThere()) return std::nullopt;
    return found;
}

namespace {

/// Whether the stamps are of the very file, whose status a rename may have changed since.
bool IsSameFile(const std::optional<FileStamp>& noted, const std::optional<FileStamp>& stamp) {
    return noted && stamp && noted->Device == stamp->Device && noted->Inode == stamp->Inode &&
           noted->Size == stamp->Size && noted->ModifiedNs == stamp->ModifiedNs;
}

}  // namespace

bool KnownFiles::IsAsNoted(const std::string& name, const std::optional<FileStamp>& stamp) const {
    const auto known = _files.find(name);
    if (known == _files.end() || known->second.IsRacy || known->second.Unreadable) return false;
    return IsSameFile(known->second.Stamp, stamp);
}

bool KnownFiles::IsAsWritten(const std::string& name, const std::optional<FileStamp>& stamp) const {
    const auto known = _files.find(name);
    if (known == _files.end() || !known->second.Bytes || known->second.Unreadable) return false;
    return IsSameFile(known->second.Stamp, stamp);
}

bool KnownFiles::IsPastItsTick(const std::string& name) const {
    const auto known = _files.find(name);
    return known != _files.end() && known->second.IsRacy && known->second.Stamp && !known->second.Unreadable &&
           !IsWithinTick(*known->second.Stamp);
}

bool KnownFiles::KnowsBytesOf(const std::string& name) const {
    const auto known = _files.find(name);
    return known != _files.end() && known->second.Bytes;
}

bool KnownFiles::IsFoundUnread(const std::string& name) const {
    const auto known = _files.find(name);
    return known != _files.end() && known->second.IsFound && !known->second.Bytes && !known->second.Unreadable;
}

bool KnownFiles::IsOwn(const std::string& name, std::string_view bytes) const {
    const auto known = _files.find(name);
    return known != _files.end() && known->second.Bytes == HashOf(bytes);
}

}  // namespace homeroom::files
