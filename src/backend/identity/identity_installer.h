#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The queue of server calls, the identity client and the backend login, in the project's scope.
void InstallIdentity(di::Container& container);

}  // namespace homeroom
