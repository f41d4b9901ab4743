#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/known_files.h"

namespace homeroom::files {

/// Puts the file `from` in the place of the guarded file `to`, and keeps what stood there aside under its kept name
/// unless the game knows it as its own. Answers the kept name of one that could not be read.
std::optional<std::string> ReplaceGuarded(IFileSystem& disk, const KnownFiles& known, const std::string& from,
                                          const std::string& to);

/// Whether `kept` is one of the names that `KeptName` gives to what is kept of `name`.
bool IsKeptNameOf(std::string_view name, std::string_view kept);

/// Moves the file to the first kept name of `name` that nothing holds: a rename needs no room, and keeps it whole.
std::string MoveToKeptName(IFileSystem& disk, const std::string& holder, const std::string& name);

}  // namespace homeroom::files
