/*
 * Declares the function that binds the reputation's classes in a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallReputation(di::Container& container);

}  // namespace homeroom
