#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The files under assets/, compiled into the program. Paths are relative to that folder: "config/schools.json".
namespace homeroom::assets {

bool Exists(std::string_view path);

/// The file's bytes, valid for the life of the program. Throws `ContentException` if there is no such file.
std::string_view Read(std::string_view path);

/// The paths of all files below a folder, sorted.
std::vector<std::string> List(std::string_view folder);

/// Makes the assets reachable as "qrc:/path". The functions above do this themselves.
void Mount();

}  // namespace homeroom::assets
