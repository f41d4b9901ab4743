#pragma once

#include <memory>

namespace homeroom {

namespace di {
class Container;
}
class ISavegame;

/// For the project scope: loading, migrating, the two file savers and the error panel's trigger.
void InstallSavegameServices(di::Container& container);

/// For the savegame scope: takes the local savegame that the loader's scene loaded, and binds it, each of its top-level
/// records and the scheduler. Throws if the load ended in the error panel.
std::shared_ptr<ISavegame> InstallSavegame(di::Container& container);

}  // namespace homeroom
