#pragma once

#include <memory>

namespace homeroom {

namespace di {
class Container;
}
class ISavegame;

/// For the project scope: loading, migrating, the two file savers, the error panel's trigger and the fallback from a
/// savegame that cannot start.
void InstallSavegameServices(di::Container& container);

/// For the savegame scope: binds the local savegame that the loader's scene loaded, each of its top-level records and
/// the scheduler. Throws if the load ended in the error panel.
void InstallSavegame(di::Container& container, const std::shared_ptr<ISavegame>& loaded);

}  // namespace homeroom
