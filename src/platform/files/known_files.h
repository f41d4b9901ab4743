#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/files/file_store.h"

namespace homeroom::files {

/// What the game knows of the files of a folder: the stamp that each had when the game last wrote, moved or removed
/// it, or judged it, and the bytes that the game last wrote there, by their hash. A file whose bytes are not those is
/// not the game's own, whatever it holds; one whose stamp is as noted is known unread, unless the stamp was taken
/// within the file system's clock's tick of the file's time, when a change in place could have left it as it was.
class KnownFiles {
public:
    using Hash = uint64_t;
    static Hash HashOf(std::string_view bytes);
    /// The time since the epoch by the clock that the file system stamps its files' times with, which tells whether a
    /// stamp is still within that clock's tick.
    using Clock = std::function<std::chrono::nanoseconds()>;

    /// By this machine's calendar clock, unless given another, as tests are.
    explicit KnownFiles(Clock now = {});

    /// Knows the file under the name as the game has just left it, holding these bytes; nothing for a file that is not
    /// there.
    void Note(IFileSystem& fileSystem, const std::string& name, std::optional<Hash> bytes);
    /// Knows the bytes of a file just kept aside, by its bytes alone: a later replacement that brings out the same
    /// bytes needs no second copy of them.
    void NoteKept(const std::string& name, std::string_view bytes);
    /// Knows the file as found at start, unread: it is the player's, as it is, if it can be read.
    void NoteFound(IFileSystem& fileSystem, const std::string& name);
    /// Knows the bytes just read from the file of this stamp, taken through the descriptor that read them. Those of a
    /// file found at start are the player's while its stamp is still the one found; a file of another stamp has come
    /// since, and the game knows nothing of its own to tell it by, so that it is kept aside before it is replaced. The
    /// last read counts, such as one made again after a read cut short.
    void NoteRead(const std::string& name, std::string_view bytes, const std::optional<FileStamp>& stamp);
    /// Knows that the file under the name cannot be read, so that it is not read again while it stays as it is; the
    /// game's own, as `IsOwnUnreadable` tells it with the stamp taken through the descriptor that failed to read it,
    /// stays known as the game's.
    void NoteUnreadable(IFileSystem& fileSystem, const std::string& name, Error why,
                        const std::optional<FileStamp>& opened);
    /// Knows that a file of the name that could not be read has been kept whole: a spell of unreadability begins, which
    /// ends as soon as a file of the name is read again.
    void NoteKeptUnreadable(const std::string& name);
    /// Whether the file that `holder` holds, which cannot be read, is still the one that the game wrote under the name:
    /// told by the stamp of the file that the read opened, which a network client takes fresh from its server. Where
    /// not even the open works, the name's stamp tells only within a spell of unreadability, once one file of it is
    /// kept: so that at most one copy is kept for each spell, and no file that the game cannot open is taken for its
    /// own before that.
    bool IsOwnUnreadable(IFileSystem& fileSystem, const std::string& name, const std::string& holder,
                         const std::optional<FileStamp>& opened) const;
    /// The first number to try for the next kept name of the name: one more than the last taken, so that a folder of
    /// many kept copies costs no more calls than one.
    int& NextKeptNumber(const std::string& name) { return _nextKept.try_emplace(name, 1).first->second; }
    /// Whether a name finds its file whatever the case of its letters, as on exFAT or FAT, asked once of the folder by
    /// the name of a plain file in it. There a file renamed in under the name in another case takes the file's place,
    /// and only the folder's listing shows it.
    bool FoldsCase(IFileSystem& fileSystem, const std::string& name);
    /// Why the file under the name, as the game knows it, cannot be read; nothing if it can.
    Error UnreadableWhy(const std::string& name) const;
    /// What the plain file under the name holds if it is not what the game knows it to hold, its bytes or why they
    /// cannot be read, and from then on knows it so; nothing for one that it knows, or for no plain file. A file too
    /// large to be read is told so by its size, unread.
    std::optional<FoundFile> ReadIfChanged(IFileSystem& fileSystem, const std::string& name);
    /// Whether the file of this stamp is the one that the game knows under the name, told unread.
    bool IsAsNoted(const std::string& name, const std::optional<FileStamp>& stamp) const;
    /// Whether the file of this stamp is still the one that the game wrote under the name, as far as its stamp can
    /// tell, even within the clock's tick: for a file that cannot be read back, which has nothing else to tell it by.
    bool IsAsWritten(const std::string& name, const std::optional<FileStamp>& stamp) const;
    /// Whether the file was found at start and has not been read since, so that nobody knows if it can be read.
    bool IsFoundUnread(const std::string& name) const;
    /// Whether the bytes are what the game last wrote under the name.
    bool IsOwn(const std::string& name, std::string_view bytes) const;
    /// Whether the file was noted within its clock's tick, which has passed since: read now, it is known for good.
    bool IsPastItsTick(const std::string& name) const;
    /// Whether it knows the bytes of the file under the name: not of one found at start and not written since.
    bool KnowsBytesOf(const std::string& name) const;
    /// For a folder new to the game.
    void Forget() {
        _files.clear();
        _unreadableSpells.clear();
        _nextKept.clear();
        _foldsCase.reset();
    }

private:
    /// Whether a change made to the file now could leave its stamp as it is: the file's times are still within the tick
    /// of the file system's clock.
    bool IsWithinTick(const FileStamp& stamp) const;

    struct Known {
        std::optional<FileStamp> Stamp;
        /// Nothing for a file found at start, which the game has not written yet.
        std::optional<Hash> Bytes;
        /// The stamp cannot tell a change made within the clock's tick of it.
        bool IsRacy = false;
        /// Found at start, and known only by what the game read of it since.
        bool IsFound = false;
        /// Why the file as it stands cannot be read.
        Error Unreadable;
    };

    Clock _now;
    std::map<std::string, Known> _files;
    /// The names of which a file that could not be read has been kept whole, and none read since.
    std::set<std::string> _unreadableSpells;
    std::map<std::string, int> _nextKept;
    std::optional<bool> _foldsCase;
};

/// What the file holds, or why it cannot be read at all: such a file moves aside whole, as one too large to be read
/// does.
FoundFile FindWhole(IFileSystem& fileSystem, const std::string& name);

}  // namespace homeroom::files
