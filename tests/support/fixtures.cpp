#include "support/fixtures.h"

#include <fmt/core.h>

#include "platform/files/file_system.h"

namespace homeroom {

std::string ReadFixture(const std::string& name) {
    // The build names the folder, so that the programs need not be started from any one place.
    files::DiskFileSystem folder(HOMEROOM_FIXTURES_FOLDER);
    if (auto text = folder.Read(name)) return std::move(*text);
    throw Exception(fmt::format("The fixture {}/{} is missing.", HOMEROOM_FIXTURES_FOLDER, name));
}

}  // namespace homeroom
