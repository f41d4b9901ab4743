/*
 * Declares the one call that binds the game item services, with the container only
 * forward-declared.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallGameItems(di::Container& container);

}  // namespace homeroom
