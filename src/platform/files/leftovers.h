#pragma once

#include <string>

#include "platform/files/file_system.h"

namespace homeroom::files {

/// What a run left at a temporary name before its rename, found at start while no other run has the folder. A link,
/// or a file that shares its bytes with another, is removed, as every write does, and so is a file that holds nothing
/// or what its own file holds; any other file may be what an exchange brought out just before a kill, and is kept under
/// its own file's kept name.
void ClearLeftover(IFileSystem& fileSystem, const std::string& folder, const std::string& leftover);

}  // namespace homeroom::files
