#pragma once

#include <span>

namespace homeroom::playtest {

/// The `main` of a program that plays the game: runs it on the arguments after the program's name, and turns a
/// failure into a line on the standard error and a failing exit code.
int ToolMain(int argc, char** argv, bool (*run)(std::span<char* const> arguments));

}  // namespace homeroom::playtest
