#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The backend's client and the cloud saver, in the project's scope and after the savers of the files.
void InstallCloudSaveServices(di::Container& container);

/// The check and the choice between two savegames, with their panel, in the level's scope.
void InstallCloudSave(di::Container& container);

}  // namespace homeroom
