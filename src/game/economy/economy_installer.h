#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// In the project's scope: configuration and tables.
void InstallEconomyData(di::Container& container);
/// In the savegame's scope: what all schools share.
void InstallEconomyPersistence(di::Container& container);

}  // namespace homeroom
