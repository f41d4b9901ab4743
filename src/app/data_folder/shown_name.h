#pragma once

#include <string>
#include <string_view>

namespace homeroom {

/// A name from outside the game (a path, a machine's name) as a panel shows it amid rich text: its tags escaped, and
/// with room to wrap within a long name, so that it is not shrunk to fit one line. Labels break after a slash by
/// themselves, where a line has no other place to break.
std::string ShownName(std::string_view name);

}  // namespace homeroom
