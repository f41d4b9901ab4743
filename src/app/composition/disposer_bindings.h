#pragma once

#include <string>

#include "core/lifetime/disposer.h"

namespace homeroom {

namespace di {
class Container;
}

/// Gives a scope its own lifetime and its own per-id scopes, so that all it makes for a school, class, area,
/// decoration or character ends with it. Every scope of the game calls this before it binds its features.
void BindDisposersAndDisposerRepositories(di::Container& container, DisposerType type, std::string identifier = {});

}  // namespace homeroom
