#pragma once

#include "platform/host/engine.h"

namespace homeroom {

/// Registers the game's scenes with the engine and loads the first.
std::unique_ptr<host::IGame> MakeGame(host::Engine& engine);

}  // namespace homeroom
