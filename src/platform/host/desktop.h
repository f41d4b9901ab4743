#pragma once

#include <span>

#include "platform/host/engine.h"

namespace homeroom::host {

/// Plays the game in a window until the player quits, and returns the exit code. `arguments` are without the
/// program's name. Whatever keeps the game from starting is told in one line.
int RunOnDesktop(std::span<char* const> arguments, const GameFactory& makeGame);

}  // namespace homeroom::host
