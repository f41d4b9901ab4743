#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Floor and wall coverings.
void InstallDecoratedAreas(di::Container& container);

}  // namespace homeroom
