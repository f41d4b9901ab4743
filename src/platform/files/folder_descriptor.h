#pragma once

#include <optional>
#include <string>
#include <vector>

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

/// The path of the folder open as the descriptor, as the system knows it, its links followed; nothing where the
/// system does not tell it, or the folder is gone. Asks nothing of the folder itself.
std::optional<std::string> PathOfOpen(int descriptor);

/// The names in the folder open as the descriptor, each call heard; nothing if the listing failed, even part of the
/// way. Makes no look at the folder itself, which on a slow folder costs a round trip.
std::optional<std::vector<std::string>> NamesIn(int folder);

/// Whether the path names the folder open as the descriptor.
bool Names(const std::string& path, int descriptor);

}  // namespace homeroom::files
