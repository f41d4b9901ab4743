/*
 * Lets callers install prestige with only a forward-declared container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallPrestige(di::Container& container);

}  // namespace homeroom
