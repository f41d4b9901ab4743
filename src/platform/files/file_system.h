#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/errors.h"

namespace homeroom::files {

struct FileException : Exception {
    using Exception::Exception;
};

/// The file is larger than a reader takes, or has no end, such as a device in its place.
struct FileTooLargeException : FileException {
    using FileException::FileException;
};

/// The name is held by a link, which the game never reads or writes through, or by a file that shares its bytes with
/// another, which it never writes through.
struct FileIsALinkException : FileException {
    using FileException::FileException;
};

/// What tells a file from the one that stood under its name before, told without reading it: a file written, copied
/// over, moved there or touched since has another stamp.
struct FileStamp {
    uint64_t Device = 0;
    uint64_t Inode = 0;
    uint64_t Size = 0;
    int64_t ModifiedNs = 0;
    int64_t ChangedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

/// The files of one folder, by name. Every operation throws `FileException` when it fails.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;

    /// Nothing if there is no such file. A file that is there but cannot be read is a failure, one that is too large a
    /// `FileTooLargeException`, and a link, never read through, a `FileIsALinkException`.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    /// As `Read`, for a file whose absence changes nothing of the player's, such as a cache: files that know the
    /// folder's listing may answer that a name it did not show holds nothing, without a look.
    virtual std::optional<std::string> ReadIfListed(const std::string& name) { return Read(name); }
    /// As `Read`, and sets `stamp` to the stamp of the very file that it opened, taken through its descriptor once the
    /// read has ended or failed: nothing where it opened none. A network client asks its server as it opens a file, so
    /// this stamp is fresh where `StampOf` may answer from the client's cache.
    virtual std::optional<std::string> ReadStamped(const std::string& name, std::optional<FileStamp>& stamp) {
        stamp = StampOf(name);
        return Read(name);
    }
    /// Whether anything holds the name: a file, a folder, even a link to nothing.
    virtual bool Exists(const std::string& name) = 0;
    /// The size of the plain file under the name, told without reading it; nothing for a link, a folder, a device or
    /// no file at all.
    virtual std::optional<uint64_t> SizeOfFile(const std::string& name) = 0;
    /// The stamp of the plain file under the name; nothing as for `SizeOfFile`.
    virtual std::optional<FileStamp> StampOf(const std::string& name) = 0;
    /// The names under which the folder's listing shows the name in any case of its letters, the name itself among
    /// them if it is listed so: on a file system that folds case, a file renamed in as "Savegame.JSON" is listed so,
    /// and found as "savegame.json" too. Nothing where the folder cannot be listed.
    virtual std::vector<std::string> NamesLike(const std::string& name) {
        (void)name;
        return {};
    }
    /// Writes a new file under the name, and returns once its bytes are on the disk. Whatever held the name is put out
    /// of the way first, never written through: a link planted there or a file that shares its bytes with another is
    /// unlinked, an empty folder removed, and any other folder kept aside under `KeptName`. A failure may leave a
    /// part; what must not be torn goes through `WriteAtomically`.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Adds the bytes at the end of the plain file under the name, made for this user alone if nothing holds the name.
    /// Never written through: a link, or a file that shares its bytes with another, is refused with
    /// `FileIsALinkException`, and a folder or a device with `FileException`. The folder is not made.
    virtual void Append(const std::string& name, std::string_view bytes) = 0;
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Renames the file unless the new name holds something, even a link to nothing: false if it does. Where the file
    /// system cannot refuse in the same call, a file that comes to the name between the look and the rename is
    /// written over.
    virtual bool RenameIfFree(const std::string& from, const std::string& to) {
        if (Exists(to)) return false;
        Rename(from, to);
        return true;
    }
    /// Swaps the two names' files at once, so that nothing can come in between; false where the file system cannot, or
    /// where either name holds nothing.
    virtual bool Exchange(const std::string& from, const std::string& to) {
        (void)from;
        (void)to;
        return false;
    }
    /// Returns once the folder's renames are on the disk.
    virtual void SyncFolder() = 0;
    /// A missing file is no failure.
    virtual void Remove(const std::string& name) = 0;
};

/// Called as each call into a folder comes back, whatever it answered: a folder that answers, however slowly, is alive.
/// Does what `HearFromFolderOnThisThread` set for the calling thread, if anything.
void HeardFromFolder();
void HearFromFolderOnThisThread(std::function<void()> heard);

/// Whatever fails, and whenever the power goes, the file is afterwards wholly old or wholly new.
void WriteAtomically(IFileSystem& fileSystem, const std::string& name, std::string_view bytes);

/// The name that this run writes a file under before it takes the file's place: "<name>.<run>.tmp", of this process
/// alone, so that no other run, on this machine or another one sharing the folder, ever renames it half-written.
std::string TemporaryName(std::string_view name);
/// The file that a temporary name of any run, or of the game before runs had their own ("<name>.tmp"), was written
/// for; nothing for a name that is no temporary one.
std::optional<std::string> TemporaryNameFor(std::string_view name);

/// Reads a file of the folder open as the descriptor `folder`, as `DiskFileSystem::Read` does, and as `ReadStamped`
/// does where given a stamp to set.
std::optional<std::string> ReadInFolder(int folder, const std::string& name, std::optional<FileStamp>* stamp = nullptr);

/// Where what stood in a file's way is kept: the name with "_kept_<number>" before its last extension, so that
/// "savegame.json" is kept as "savegame_kept_1.json" and "savegame.json.tmp" as "savegame.json_kept_1.tmp".
std::string KeptName(std::string_view name, int number);

/// What a try at a kept name found.
enum class KeptNameTry {
    /// What is kept is there now.
    Taken,
    /// Something holds the name: it is passed over, and the next number tried.
    Held,
    /// Nothing can be told or moved now: no other name is tried.
    Failed,
};
/// The one rule by which every kept name is found: the kept names of `name` from the number `next` on (1 at the
/// least), at most `most` of them, each tried by `take`, which puts what is kept there only if nothing holds the name,
/// by the one call that refuses a taken name where the file system has it (`IFileSystem::RenameIfFree`), so that
/// whatever comes to a kept name between a look and the move is never written over. A name held, whatever holds it,
/// is passed over unread. Answers the kept name taken and sets `next` to the number after it; nothing where `take`
/// failed or every name tried was held.
std::optional<std::string> TakeFreeKeptName(std::string_view name, int& next,
                                            const std::function<KeptNameTry(const std::string& kept)>& take,
                                            int most = std::numeric_limits<int>::max());

class DiskFileSystem final : public IFileSystem {
public:
    /// Larger files are refused unread.
    static constexpr size_t MaxFileSize = 64 << 20;

    /// The folder is made when a write needs it. `beforeWrite` then runs on the thread of each write, and may refuse it
    /// by throwing.
    explicit DiskFileSystem(std::string folder, std::function<void()> beforeWrite = {})
        : _folder(std::move(folder)), _beforeWrite(std::move(beforeWrite)) {}

    std::optional<std::string> Read(const std::string& name) override;
    std::optional<std::string> ReadStamped(const std::string& name, std::optional<FileStamp>& stamp) override;
    bool Exists(const std::string& name) override;
    std::optional<uint64_t> SizeOfFile(const std::string& name) override;
    std::optional<FileStamp> StampOf(const std::string& name) override;
    std::vector<std::string> NamesLike(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    /// `beforeWrite` runs as for a write, but a folder that is not there fails the append.
    void Append(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    /// With `RENAME_NOREPLACE` where the file system has it.
    bool RenameIfFree(const std::string& from, const std::string& to) override;
    bool Exchange(const std::string& from, const std::string& to) override;
    void SyncFolder() override;
    void Remove(const std::string& name) override;

private:
    std::string PathOf(const std::string& name) const { return _folder + '/' + name; }
    /// Removes the folder that holds the name if it is empty, and else moves it to the first free kept name.
    void PutFolderAside(const std::string& name);

    std::string _folder;
    std::function<void()> _beforeWrite;
    /// Until the file system has said that it cannot rename without replacing.
    bool _canRefuseToReplace = true;
    /// The file system, or a sandbox, has refused an exchange: it is not asked again.
    bool _hasNoExchange = false;
};

}  // namespace homeroom::files
