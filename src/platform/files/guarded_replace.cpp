#include "platform/files/guarded_replace.h"

#include <algorithm>

#include <fmt/core.h>

namespace homeroom::files {

bool IsKeptNameOf(std::string_view name, std::string_view kept) {
    const size_t extension = std::min(name.rfind('.'), name.size());
    const std::string stem = fmt::format("{}_kept_", name.substr(0, extension));
    return kept.starts_with(stem) && kept.ends_with(name.substr(extension)) &&
           kept.size() > stem.size() + name.size() - extension;
}

std::string MoveToKeptName(IFileSystem& disk, const std::string& holder, const std::string& name) {
    int number = 1;
    while (disk.Exists(KeptName(name, number)))
        ++number;
    disk.Rename(holder, KeptName(name, number));
    return KeptName(name, number);
}

namespace {

/// What the holder holds, as the game knows the file under the name.
enum class Holding { Own, Stranger, Unreadable };

/// Whether the holder holds what the game left under the name: a file whose stamp is as noted, on a file system that
/// exchanges and so keeps no stale stamps of other machines, or else whose bytes, read to their end, the game wrote
/// last there. A file found at start that the game has not written since is known by its stamp alone.
Holding Judge(IFileSystem& disk, const KnownFiles& known, const std::string& name, const std::string& holder,
              bool isStampTrusted) {
    try {
        if (isStampTrusted || !known.KnowsBytesOf(name)) {
            if (known.IsAsNoted(name, disk.StampOf(holder))) return Holding::Own;
            if (!known.KnowsBytesOf(name)) return Holding::Stranger;
        }
        const std::optional<std::string> bytes = disk.Read(holder);
        return bytes && known.IsOwn(name, *bytes) ? Holding::Own : Holding::Stranger;
    } catch (const FileException&) {
        return Holding::Unreadable;
    }
}

}  // namespace

std::optional<std::string> ReplaceGuarded(IFileSystem& disk, const KnownFiles& known, const std::string& from,
                                          const std::string& to) {
    // Only a plain file is exchanged or judged: a link or a folder in the name's place is put out of the way by the
    // rename, and what it leads to is left alone.
    const bool isPlainFile = disk.StampOf(to).has_value();
    if (isPlainFile && disk.Exchange(from, to)) {
        // The game's own file, as it almost always is, is told by its stamp and goes at once. Anything else is read
        // where it lies, at this run's own temporary name, which only this write uses now and which the next start
        // keeps aside should a kill leave it there; what is not the game's then moves to its kept name by a rename,
        // which needs no room, and goes back into its place if even that fails.
        std::optional<FileStamp> stamp;
        try {
            stamp = disk.StampOf(from);
            if (known.IsAsNoted(to, stamp)) {
                disk.Remove(from);
                return std::nullopt;
            }
        } catch (const FileException&) {
            // Judged by its bytes.
        }
        Holding holding = Judge(disk, known, to, from, false);
        // The game's own file that cannot be read back has only its stamp to tell it by, which an exchanging file
        // system keeps fresh.
        if (holding == Holding::Unreadable && known.IsAsWritten(to, stamp)) holding = Holding::Own;
        if (holding == Holding::Own) {
            disk.Remove(from);
            return std::nullopt;
        }
        std::string kept;
        try {
            kept = MoveToKeptName(disk, from, to);
        } catch (const FileException&) {
            disk.Exchange(from, to);
            throw;
        }
        return holding == Holding::Unreadable ? std::optional(kept) : std::nullopt;
    }
    // Without an exchange, the file is judged just before the rename, by its bytes read to their end: a stamp may come
    // from a cache that has not seen another machine's change.
    std::optional<std::string> unreadable;
    if (isPlainFile) {
        if (const Holding holding = Judge(disk, known, to, to, false); holding != Holding::Own) {
            std::string kept = MoveToKeptName(disk, to, to);
            if (holding == Holding::Unreadable) unreadable = std::move(kept);
        }
    }
    disk.Rename(from, to);
    return unreadable;
}

}  // namespace homeroom::files
