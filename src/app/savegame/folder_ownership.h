#pragma once

#include <string>

#include "platform/di/deps.h"
#include "platform/files/data_folder.h"

namespace homeroom {

class ISavegame;

/// Whether a folder found in the data folder's place is another player's: it holds a savegame, main or backup, of
/// another id, and none of this one. Empty, a sync tool's marker, a note or a damaged file make no one's folder.
bool IsAnotherPlayersFolder(const files::FolderReader& read, const std::string& savegameId);

struct FolderOwnershipDeps {
    files::DataFolder& _dataFolder;
    ISavegame& _savegame;
};

/// Tells the data folder which savegame is this game's, so that another player's folder put in its place is left as
/// it is, and the player's own, restored or moved back, is saved into again.
class FolderOwnership final : public IInitializable, private FolderOwnershipDeps {
public:
    using Deps = FolderOwnershipDeps;
    explicit FolderOwnership(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
