#include "platform/files/leftovers.h"

#include <optional>

#include <sys/stat.h>

#include "platform/files/guarded_replace.h"

namespace homeroom::files {

void ClearLeftover(IFileSystem& fileSystem, const std::string& folder, const std::string& leftover) {
    const std::string name = *TemporaryNameFor(leftover);
    struct stat status{};
    const int found = lstat((folder + '/' + leftover).c_str(), &status);
    HeardFromFolder();
    if (found != 0 || S_ISDIR(status.st_mode)) return;
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 || status.st_size == 0) {
        fileSystem.Remove(leftover);
        return;
    }
    std::optional<std::string> bytes;
    try {
        bytes = fileSystem.Read(leftover);
    } catch (const FileException&) {
        // One that cannot be read moves aside whole.
    }
    std::optional<std::string> current;
    try {
        if (bytes) current = fileSystem.Read(name);
    } catch (const FileException&) {
    }
    if (bytes && bytes == current) {
        fileSystem.Remove(leftover);
    } else {
        MoveToKeptName(fileSystem, leftover, name);
        fileSystem.SyncFolder();
    }
}

}  // namespace homeroom::files
