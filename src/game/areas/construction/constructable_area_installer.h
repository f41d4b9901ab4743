#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Building the areas that a school starts without.
void InstallConstructableAreas(di::Container& container);

}  // namespace homeroom
