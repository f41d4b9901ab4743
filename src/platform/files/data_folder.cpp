#include "platform/files/data_folder.h"

#include <QStandardPaths>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

namespace homeroom::files {
namespace {

// The folder itself is locked, since a full or read-only one may not take a lock file.
int OpenFolder(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) : _descriptor(OpenFolder(folder)) {
    // Neither a file system without locks nor a folder that cannot be made is a reason to refuse the game.
    if (_descriptor >= 0 && flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw FolderInUseException(fmt::format("Homeroom is already running with the data folder {}.", folder));
    }
}

InstanceLock::~InstanceLock() {
    if (_descriptor >= 0) close(_descriptor);
}

std::string DataFolder::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/homeroom";
}

}  // namespace homeroom::files
