#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Items, their levels and their looks.
void InstallUpgradeableAreas(di::Container& container);

}  // namespace homeroom
