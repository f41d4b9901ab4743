#pragma once

#include <string>

#include <sys/stat.h>

namespace homeroom::files {

/// Whether the two are of the very same file or folder.
bool IsSameFile(const struct stat& one, const struct stat& other);

/// A folder kept open, by whoever ends last: a wait for the owner's lane may be given up.
struct FolderDescriptor {
    int Descriptor = -1;

    FolderDescriptor() = default;
    FolderDescriptor(const FolderDescriptor&) = delete;
    FolderDescriptor& operator=(const FolderDescriptor&) = delete;
    ~FolderDescriptor();
};

/// The folder at the path, open, or -1.
int Open(const std::string& path);

/// Whether the path names the folder open as the descriptor.
bool Names(const std::string& path, int descriptor);

}  // namespace homeroom::files
