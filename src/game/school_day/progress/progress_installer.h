#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// For the savegame's scope.
void InstallProgress(di::Container& container);

}  // namespace homeroom
