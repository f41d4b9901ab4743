#include "platform/files/guarded_replace.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

namespace homeroom::files {

bool IsKeptNameOf(std::string_view name, std::string_view kept) {
    const size_t extension = std::min(name.rfind('.'), name.size());
    const std::string stem = fmt::format("{}_kept_", name.substr(0, extension));
    return kept.starts_with(stem) && kept.ends_with(name.substr(extension)) &&
           kept.size() > stem.size() + name.size() - extension;
}

std::string MoveToKeptName(IFileSystem& disk, const std::string& holder, const std::string& name, int& next) {
    return *TakeFreeKeptName(name, next, [&](const std::string& kept) {
        return disk.RenameIfFree(holder, kept) ? KeptNameTry::Taken : KeptNameTry::Held;
    });
}

std::string MoveToKeptName(IFileSystem& disk, const std::string& holder, const std::string& name) {
    int first = 1;
    return MoveToKeptName(disk, holder, name, first);
}

namespace {

/// What the holder holds, as the game knows the file under the name.
enum class Holding { Own, Stranger, Unreadable };

/// Whether the holder holds what the game left under the name: a file whose bytes, read to their end, the game wrote
/// last there, or one that cannot be read back whose stamp, taken through the descriptor that failed to read it, is as
/// the game left it. A file found at start that the game has not written since is known by its stamp alone.
Holding Judge(IFileSystem& disk, KnownFiles& known, const std::string& name, const std::string& holder) {
    std::optional<FileStamp> opened;
    try {
        if (!known.KnowsBytesOf(name))
            return known.IsAsNoted(name, disk.StampOf(holder)) ? Holding::Own : Holding::Stranger;
        const std::optional<std::string> bytes = disk.ReadStamped(holder, opened);
        if (bytes) known.NoteRead(name, *bytes, opened);
        return bytes && known.IsOwn(name, *bytes) ? Holding::Own : Holding::Stranger;
    } catch (const FileException&) {
        return known.IsOwnUnreadable(disk, name, holder, opened) ? Holding::Own : Holding::Unreadable;
    }
}

/// Whether the folder lists the name only in another case of its letters, where a name finds its file whatever their
/// case: a file renamed in so has taken the place of the game's own, which always has the name as the game writes it,
/// while a network or FUSE client may still serve the game's own bytes under that name.
bool IsListedOtherwise(IFileSystem& disk, KnownFiles& known, const std::string& name) {
    if (!known.FoldsCase(disk, name)) return false;
    const std::vector<std::string> listed = disk.NamesLike(name);
    return !listed.empty() && std::ranges::find(listed, name) == listed.end();
}

}  // namespace

std::optional<std::string> ReplaceGuarded(IFileSystem& disk, KnownFiles& known, const std::string& from,
                                          const std::string& to) {
    // Only a plain file is exchanged or judged: a link or a folder in the name's place is put out of the way by the
    // rename, and what it leads to is left alone.
    const bool isPlainFile = disk.StampOf(to).has_value();
    int& next = known.NextKeptNumber(to);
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
        Holding holding = Judge(disk, known, to, from);
        // The game's own file that cannot be read back has only its stamp to tell it by, which an exchanging file
        // system keeps fresh.
        if (holding == Holding::Unreadable && known.IsAsWritten(to, stamp)) holding = Holding::Own;
        if (holding == Holding::Own) {
            disk.Remove(from);
            return std::nullopt;
        }
        std::string kept;
        try {
            kept = MoveToKeptName(disk, from, to, next);
        } catch (const FileException& failure) {
            bool isBack = false;
            try {
                isBack = disk.Exchange(from, to);
            } catch (const FileException&) {
            }
            if (isBack) throw;
            throw KeptLaterException(
                fmt::format("What stood in {} could be neither kept aside nor put back, and waits to be kept at {}: {}",
                            to, from, failure.Message()),
                from, holding == Holding::Unreadable);
        }
        if (holding != Holding::Unreadable) return std::nullopt;
        known.NoteKeptUnreadable(to);
        return kept;
    }
    // Without an exchange, the file is judged just before the rename, by its bytes read to their end: a stamp may come
    // from a cache that has not seen another machine's change.
    std::optional<std::string> unreadable;
    if (isPlainFile) {
        const Holding holding = IsListedOtherwise(disk, known, to) ? Holding::Stranger : Judge(disk, known, to, to);
        if (holding != Holding::Own) {
            std::string kept = MoveToKeptName(disk, to, to, next);
            if (holding == Holding::Unreadable) {
                known.NoteKeptUnreadable(to);
                unreadable = std::move(kept);
            }
        }
    }
    disk.Rename(from, to);
    return unreadable;
}

}  // namespace homeroom::files
