#include "platform/files/folder_descriptor.h"

#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "platform/files/file_system.h"

namespace homeroom::files {

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

FolderDescriptor::~FolderDescriptor() {
    if (Descriptor >= 0) close(Descriptor);
}

int Open(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    HeardFromFolder();
    return descriptor;
}

std::optional<std::string> PathOfOpen(int descriptor) {
    if (descriptor < 0) return std::nullopt;
    const std::string link = fmt::format("/proc/self/fd/{}", descriptor);
    std::string path(4096, '\0');
    const ssize_t length = readlink(link.c_str(), path.data(), path.size());
    if (length <= 0 || size_t(length) >= path.size() || path[0] != '/') return std::nullopt;
    path.resize(size_t(length));
    // A folder removed is told so, and one out of this process's reach has no path in it.
    if (path.ends_with(" (deleted)")) return std::nullopt;
    return path;
}

std::optional<std::vector<std::string>> NamesIn(int folder) {
    // Opened anew, for a place in the listing of its own, and read as the system gives it: opendir would look at the
    // folder first.
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    HeardFromFolder();
    if (listing < 0) return std::nullopt;
    std::vector<std::string> names;
    alignas(dirent64) char entries[32 << 10];
    for (;;) {
        const ssize_t count = getdents64(listing, entries, sizeof entries);
        HeardFromFolder();
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            close(listing);
            if (count < 0) return std::nullopt;
            return names;
        }
        for (ssize_t at = 0; at < count;) {
            const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") names.emplace_back(name);
            at += entry->d_reclen;
        }
    }
}

bool Names(const std::string& path, int descriptor) {
    struct stat named{};
    struct stat held{};
    return stat(path.c_str(), &named) == 0 && fstat(descriptor, &held) == 0 && IsSameFile(named, held);
}

}  // namespace homeroom::files
