#pragma once

#include "platform/host/engine.h"

namespace homeroom {

/// The whole game, as the window and `playtest` run it.
std::unique_ptr<host::IGame> MakeGame(host::Engine& engine);

}  // namespace homeroom
