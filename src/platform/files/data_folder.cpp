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

int OpenLockFile(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error) {
        const std::string path = folder + "/instance.lock";
        const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (descriptor >= 0) return descriptor;
        error.assign(errno, std::generic_category());
    }
    throw FileException(fmt::format("The data folder {} cannot be used: {}", folder, error.message()));
}

}  // namespace

InstanceLock::InstanceLock(const std::string& folder) : _descriptor(OpenLockFile(folder)) {
    // A file system that has no locks is no reason to refuse the game.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw FolderInUseException(fmt::format("Homeroom is already running with the data folder {}.", folder));
    }
}

InstanceLock::~InstanceLock() {
    close(_descriptor);
}

std::string DataFolder::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString() + "/homeroom";
}

}  // namespace homeroom::files
