/*
 * Declares the function that adds the boost bindings to a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallBoosts(di::Container& container);

}  // namespace homeroom
