#include "platform/files/data_folder.h"

#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace homeroom::files {
namespace {

// The folder itself is locked, since a full or read-only one may not take a lock file.
int OpenFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// Neither a file system without locks nor a folder that cannot be made is a reason to refuse the game.
int Lock(const std::string& folder) {
    const int descriptor = OpenFolder(folder);
    if (descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        throw FolderInUseException(fmt::format("Homeroom is already running with the data folder {}.", folder));
    }
    return descriptor;
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool HoldsFiles(int folder) {
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(dup(folder)), closedir);
    if (!entries) return false;
    while (const dirent* entry = readdir(entries.get())) {
        if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..") return true;
    }
    return false;
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) : _folder(folder), _descriptor(Lock(folder)) {}

InstanceLock::~InstanceLock() {
    if (_descriptor >= 0) close(_descriptor);
}

void InstanceLock::Hold() {
    struct stat locked{};
    struct stat current{};
    if (stat(_folder.c_str(), &current) != 0) return;
    if (_descriptor >= 0 && fstat(_descriptor, &locked) == 0 && IsSameFile(locked, current)) return;
    const int descriptor = Lock(_folder);
    // The folder made anew by the write under way is empty. One that holds files already, moved or linked into this
    // place, belongs to another game or another player, and nothing of this one may replace them.
    if (descriptor >= 0 && HoldsFiles(descriptor)) {
        close(descriptor);
        throw FileException(
            fmt::format("The data folder {} has been replaced by one that holds files of another game, and nothing is "
                        "saved into it.",
                        _folder));
    }
    if (_descriptor >= 0) close(_descriptor);
    _descriptor = descriptor;
}

std::string DataFolder::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/homeroom";
}

}  // namespace homeroom::files
