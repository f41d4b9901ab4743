#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Binds `IDataPlatformSdk` in the project's scope. Without an event hub, it drops what it is given.
void InstallEventHub(di::Container& container);

}  // namespace homeroom
