#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// For the project scope.
void InstallAudio(di::Container& container);

}  // namespace homeroom
