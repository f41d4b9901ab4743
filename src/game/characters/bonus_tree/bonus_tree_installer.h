#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// No scope of the game has a bonus tree so far.
void InstallBonusTree(di::Container& container);

}  // namespace homeroom
