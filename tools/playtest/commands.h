#pragma once

#include <iosfwd>

namespace homeroom::playtest {

class Driver;

/// Runs a script, one command a line, and answers each with one flushed line of JSON. Empty lines and lines that
/// begin with # are passed over. The game is quit at the end. False if a command failed or an unexpected error was
/// logged.
bool RunScript(Driver& driver, std::istream& script, std::ostream& answers);

}  // namespace homeroom::playtest
