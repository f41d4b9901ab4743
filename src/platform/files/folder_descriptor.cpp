#include "platform/files/folder_descriptor.h"

#include <fcntl.h>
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

bool Names(const std::string& path, int descriptor) {
    struct stat named{};
    struct stat held{};
    return stat(path.c_str(), &named) == 0 && fstat(descriptor, &held) == 0 && IsSameFile(named, held);
}

}  // namespace homeroom::files
