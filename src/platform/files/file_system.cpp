#include "platform/files/file_system.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <random>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace homeroom::files {
namespace {

/// What the thread hears as each call into a folder comes back.
thread_local std::function<void()> heardOnThisThread;

/// Notes the answer of a call into the folder as a sign of life, and passes on what it answered; errno is kept.
template <class T>
T Answered(T result) {
    const int error = errno;
    HeardFromFolder();
    errno = error;
    return result;
}

[[noreturn]] void Fail(std::string_view action, const std::string& path, int error = errno) {
    throw FileException(fmt::format("Could not {} {}: {}", action, path, std::generic_category().message(error)));
}

class OpenFile {
public:
    /// The descriptor, or -1 with errno set. Without O_NONBLOCK, a pipe in a file's place would hold the game for ever.
    static int Open(const std::string& path, int flags, int folder = AT_FDCWD) {
        return Answered(openat(folder, path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR));
    }

    OpenFile(std::string path, int flags, int folder = AT_FDCWD) : _path(std::move(path)) {
        _descriptor = Open(_path, flags, folder);
        if (_descriptor >= 0) return;
        // Linux answers ELOOP for a link that it was told not to follow.
        if (errno == ELOOP && (flags & O_NOFOLLOW) != 0) {
            throw FileIsALinkException(fmt::format("Could not open {}: it is a link", _path));
        }
        Fail("open", _path);
    }
    /// A descriptor that `Open` answered.
    struct Opened {
        int Descriptor;
    };
    OpenFile(std::string path, Opened opened) : _path(std::move(path)), _descriptor(opened.Descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll(size_t maxSize) const {
        std::string bytes;
        char block[16 << 10];
        while (const ssize_t count = Answered(read(_descriptor, block, sizeof block))) {
            if (count < 0 && errno != EINTR) Fail("read", _path);
            if (count > 0) bytes.append(block, count);
            if (bytes.size() > maxSize) {
                throw FileTooLargeException(
                    fmt::format("Could not read {}: it is larger than {} bytes", _path, maxSize));
            }
        }
        return bytes;
    }

    /// In pieces, so that a large file on a slow folder is heard as it goes rather than as one long silence.
    void WriteAll(std::string_view bytes) const {
        constexpr size_t Piece = 1 << 20;
        while (!bytes.empty()) {
            const ssize_t count = Answered(write(_descriptor, bytes.data(), std::min(bytes.size(), Piece)));
            if (count < 0 && errno != EINTR) Fail("write", _path);
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    struct stat Status() const {
        struct stat status{};
        if (Answered(fstat(_descriptor, &status)) != 0) Fail("look at", _path);
        return status;
    }

    void Sync() const {
        // EINVAL: this file system has nothing to sync.
        if (Answered(fsync(_descriptor)) != 0 && errno != EINVAL) Fail("sync", _path);
    }

private:
    std::string _path;
    int _descriptor = -1;
};

/// Whether the failure says that nothing can stand at the path: a file where a folder on the way belongs, or a path
/// longer than the system allows, names no file just as a missing one does.
bool NamesNothing(int error) {
    return error == ENOENT || error == ENOTDIR || error == ENAMETOOLONG;
}

FileStamp StampOfStatus(const struct stat& status) {
    const auto nanoseconds = [](const timespec& time) { return int64_t(time.tv_sec) * 1'000'000'000 + time.tv_nsec; };
    return FileStamp{.Device = status.st_dev,
                     .Inode = status.st_ino,
                     .Size = static_cast<uint64_t>(status.st_size),
                     .ModifiedNs = nanoseconds(status.st_mtim),
                     .ChangedNs = nanoseconds(status.st_ctim)};
}

/// The status of the plain file at the path, never of what a link leads to; nothing for anything else.
std::optional<struct stat> StatusOf(const std::string& path) {
    struct stat status{};
    if (Answered(lstat(path.c_str(), &status)) == 0)
        return S_ISREG(status.st_mode) ? std::optional(status) : std::nullopt;
    if (!NamesNothing(errno)) Fail("look for", path);
    return std::nullopt;
}

}  // namespace

void HeardFromFolder() {
    if (heardOnThisThread) heardOnThisThread();
}

void HearFromFolderOnThisThread(std::function<void()> heard) {
    heardOnThisThread = std::move(heard);
}

namespace {

constexpr std::string_view TemporaryExtension = ".tmp";

/// The process and a random number: a process started by a fork is another run.
std::string RunName() {
    static std::mutex mutex;
    static pid_t process = 0;
    static std::string name;
    const std::scoped_lock lock(mutex);
    if (process != getpid()) {
        process = getpid();
        name = fmt::format("{:x}-{:08x}", process, std::random_device()());
    }
    return name;
}

bool IsRunName(std::string_view name) {
    const size_t dash = name.find('-');
    return dash != std::string_view::npos && dash > 0 && dash + 1 < name.size() &&
           std::ranges::all_of(name, [](char c) { return c == '-' || std::isxdigit(static_cast<unsigned char>(c)); }) &&
           name.find('-', dash + 1) == std::string_view::npos;
}

}  // namespace

std::string TemporaryName(std::string_view name) {
    return fmt::format("{}.{}{}", name, RunName(), TemporaryExtension);
}

std::optional<std::string> TemporaryNameFor(std::string_view name) {
    if (!name.ends_with(TemporaryExtension) || name.size() == TemporaryExtension.size()) return std::nullopt;
    name.remove_suffix(TemporaryExtension.size());
    const size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0 && IsRunName(name.substr(dot + 1))) name = name.substr(0, dot);
    return std::string(name);
}

void WriteAtomically(IFileSystem& fileSystem, const std::string& name, std::string_view bytes) {
    // One name for each run: what a failed attempt leaves behind, the run's next one replaces.
    const std::string temporary = TemporaryName(name);
    fileSystem.Write(temporary, bytes);
    fileSystem.Rename(temporary, name);
    fileSystem.SyncFolder();
}

std::string KeptName(std::string_view name, int number) {
    const size_t extension = std::min(name.rfind('.'), name.size());
    return fmt::format("{}_kept_{}{}", name.substr(0, extension), number, name.substr(extension));
}

std::optional<std::string> TakeFreeKeptName(std::string_view name, int& next,
                                            const std::function<KeptNameTry(const std::string& kept)>& take, int most) {
    const int first = std::max(next, 1);
    for (int number = first; number - first < most; ++number) {
        std::string kept = KeptName(name, number);
        const KeptNameTry tried = take(kept);
        if (tried == KeptNameTry::Failed) return std::nullopt;
        if (tried == KeptNameTry::Held) continue;
        next = number + 1;
        return kept;
    }
    return std::nullopt;
}

std::optional<std::string> ReadInFolder(int folder, const std::string& name, std::optional<FileStamp>* stamp) {
    if (stamp) stamp->reset();
    // Nothing is read through a link: what it leads to is no file of the folder's, and a link to nothing is there too.
    // The open tells both in one call, but for a loop of links on the way, which only a look at the name tells apart.
    const int descriptor = OpenFile::Open(name, O_RDONLY | O_NOFOLLOW, folder);
    if (descriptor < 0) {
        if (NamesNothing(errno)) return std::nullopt;
        if (errno != ELOOP) Fail("open", name);
        struct stat status{};
        if (Answered(fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW)) != 0) Fail("look for", name);
        if (!S_ISLNK(status.st_mode)) Fail("open", name, ELOOP);
        throw FileIsALinkException(fmt::format("Could not read {}: it is a link", name));
    }
    const OpenFile file(name, OpenFile::Opened{descriptor});
    // Taken before the read, whatever it then reads or fails to: bytes changed in place meanwhile give the file another
    // stamp, and so it is never taken for the one read. A client of a slow folder answers it from what the open just
    // told it.
    if (stamp) {
        try {
            const struct stat opened = file.Status();
            if (S_ISREG(opened.st_mode)) *stamp = StampOfStatus(opened);
        } catch (const FileException&) {
            // No stamp, and so nothing to tell the file by.
        }
    }
    return file.ReadAll(DiskFileSystem::MaxFileSize);
}

std::optional<std::string> DiskFileSystem::Read(const std::string& name) {
    return ReadInFolder(AT_FDCWD, PathOf(name));
}

std::optional<std::string> DiskFileSystem::ReadStamped(const std::string& name, std::optional<FileStamp>& stamp) {
    return ReadInFolder(AT_FDCWD, PathOf(name), &stamp);
}

bool DiskFileSystem::Exists(const std::string& name) {
    const std::string path = PathOf(name);
    struct stat status{};
    if (Answered(lstat(path.c_str(), &status)) == 0) return true;
    if (!NamesNothing(errno)) Fail("look for", path);
    return false;
}

std::optional<uint64_t> DiskFileSystem::SizeOfFile(const std::string& name) {
    const std::optional<struct stat> status = StatusOf(PathOf(name));
    return status ? std::optional(static_cast<uint64_t>(status->st_size)) : std::nullopt;
}

std::optional<FileStamp> DiskFileSystem::StampOf(const std::string& name) {
    const std::optional<struct stat> status = StatusOf(PathOf(name));
    return status ? std::optional(StampOfStatus(*status)) : std::nullopt;
}

std::vector<std::string> DiskFileSystem::NamesLike(const std::string& name) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(_folder.c_str()), closedir);
    HeardFromFolder();
    std::vector<std::string> names;
    if (!entries) return names;
    // The case of ASCII letters alone: the game's own names have no others.
    errno = 0;
    while (const dirent* entry = readdir(entries.get())) {
        if (strcasecmp(entry->d_name, name.c_str()) == 0) names.emplace_back(entry->d_name);
        errno = 0;
    }
    HeardFromFolder();
    // A listing cut short tells nothing.
    if (errno != 0) names.clear();
    return names;
}

void DiskFileSystem::Write(const std::string& name, std::string_view bytes) {
    if (_beforeWrite) _beforeWrite();
    // Always made new, which no link is: whoever can put a link in the folder must not be able to have the game write
    // where it points. What holds the name, and a folder that is not there, are seen to only when the make fails.
    const std::string path = PathOf(name);
    constexpr int New = O_WRONLY | O_CREAT | O_EXCL;
    int descriptor = OpenFile::Open(path, New);
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR)) {
        std::error_code error;
        std::filesystem::create_directories(_folder, error);
        HeardFromFolder();
        if (error) Fail("create", _folder, error.value());
        // The folder just made is judged before anything is written into it.
        if (_beforeWrite) _beforeWrite();
        descriptor = OpenFile::Open(path, New);
    }
    if (descriptor < 0 && errno == EEXIST) {
        if (Answered(unlink(path.c_str())) != 0 && errno != ENOENT) {
            // Linux answers EISDIR for a folder, and POSIX allows EPERM.
            if (errno != EISDIR && errno != EPERM) Fail("replace", path);
            PutFolderAside(name);
        }
        descriptor = OpenFile::Open(path, New);
    }
    if (descriptor < 0) Fail("open", path);
    // Written and synced through the one descriptor of the file that it made, so nothing can swap another in between.
    const OpenFile file(path, OpenFile::Opened{descriptor});
    file.WriteAll(bytes);
    file.Sync();
}

void DiskFileSystem::Append(const std::string& name, std::string_view bytes) {
    if (_beforeWrite) _beforeWrite();
    const std::string path = PathOf(name);
    const OpenFile file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NOCTTY);
    // Told by the descriptor that was opened, so nothing can swap another file in between.
    const struct stat status = file.Status();
    if (!S_ISREG(status.st_mode)) throw FileException(fmt::format("Could not append to {}: it is no plain file", path));
    if (status.st_nlink != 1) {
        throw FileIsALinkException(fmt::format("Could not append to {}: it shares its bytes with another file", path));
    }
    file.WriteAll(bytes);
}

void DiskFileSystem::PutFolderAside(const std::string& name) {
    const std::string path = PathOf(name);
    if (Answered(rmdir(path.c_str())) == 0) return;
    if (errno != ENOTEMPTY && errno != EEXIST) Fail("replace", path);
    // A rename would put a folder in the place of an empty one.
    int first = 1;
    TakeFreeKeptName(name, first, [&](const std::string& kept) {
        return RenameIfFree(name, kept) ? KeptNameTry::Taken : KeptNameTry::Held;
    });
}

void DiskFileSystem::Rename(const std::string& from, const std::string& to) {
    const std::string source = PathOf(from);
    const std::string target = PathOf(to);
    if (Answered(std::rename(source.c_str(), target.c_str())) != 0) Fail("replace", target);
}

bool DiskFileSystem::RenameIfFree(const std::string& from, const std::string& to) {
    const std::string source = PathOf(from);
    const std::string target = PathOf(to);
    if (_canRefuseToReplace) {
        if (Answered(renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE)) == 0) return true;
        if (errno == EEXIST) return false;
        // Many network and FUSE file systems cannot refuse, and answer so: they are asked in two calls from now on.
        if (errno != EINVAL && errno != ENOSYS) {
            // A network file system may answer a name that is taken with another failure (an SFTP server's "failure").
            const int error = errno;
            if (Exists(to)) return false;
            Fail("move", source, error);
        }
        _canRefuseToReplace = false;
    }
    if (Exists(to)) return false;
    Rename(from, to);
    return true;
}

bool DiskFileSystem::Exchange(const std::string& from, const std::string& to) {
    if (_hasNoExchange) return false;
    const std::string source = PathOf(from);
    const std::string target = PathOf(to);
    if (Answered(renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE)) == 0) return true;
    // Many network and FUSE file systems have no exchange, and answer so; a sandbox may refuse the call itself.
    if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP || errno == EPERM) {
        _hasNoExchange = true;
        return false;
    }
    if (errno == ENOENT) return false;
    Fail("replace", target);
}

void DiskFileSystem::SyncFolder() {
    OpenFile(_folder, O_RDONLY | O_DIRECTORY).Sync();
}

void DiskFileSystem::Remove(const std::string& name) {
    const std::string path = PathOf(name);
    if (Answered(unlink(path.c_str())) != 0 && errno != ENOENT) Fail("remove", path);
}

}  // namespace homeroom::files
