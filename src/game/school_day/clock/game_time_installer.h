/*
 * Declares the hook that adds the game clock to a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallGameTime(di::Container& container);

}  // namespace homeroom
