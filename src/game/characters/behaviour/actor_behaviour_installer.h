#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The trees of students, staff and areas. Level scope.
void InstallActorBehaviour(di::Container& container);

}  // namespace homeroom
