#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// It goes right after the game clock.
void InstallIdle(di::Container& container);

}  // namespace homeroom
