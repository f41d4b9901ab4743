/*
 * Ties a folder on the disk to the lifetime of an object.
 */
#include "playtest/temporary_folder.h"

#include <cstdlib>

#include "platform/files/file_system.h"

namespace homeroom::playtest {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "homeroom-XXXXXX";
    // mkdtemp creates the folder and writes its final name over the X's in the buffer.
    if (!mkdtemp(pattern.data())) throw files::FileException("Cannot make a folder like " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace homeroom::playtest
