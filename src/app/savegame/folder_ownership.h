#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/di/deps.h"
#include "platform/files/data_folder.h"

namespace homeroom {

class ISavegame;

/// What a folder found in the data folder's place is: another player's if it holds a savegame, main or backup, of
/// another id, and none of this one. Empty, a sync tool's marker or a note make no one's folder; a savegame whose id
/// cannot be read, damaged or a plain root without one, is no one's either, but this game did not write it, and so it
/// is kept aside before it is written over.
files::FolderVerdict JudgeFolder(const files::FolderReader& read, const std::string& savegameId);

/// Whether what an earlier run left at a temporary name holds only what a savegame file in the folder, main or backup,
/// holds already: its bytes, whole or a part of them from their start, as a write cut short leaves them. Any other
/// bytes hold what no file does, a save of the same school among them, whatever its id and play time say: the play
/// time moves only at a full save, so two saves minutes apart may both show the same.
bool IsOwnLeftover(const files::FolderReader& read, std::string_view bytes);

struct FolderOwnershipDeps {
    files::DataFolder& _dataFolder;
    ISavegame& _savegame;
};

/// Tells the data folder which savegame is this game's, so that another player's folder put in its place is left as
/// it is, the player's own, restored or moved back, is saved into again, and a savegame that this game did not write
/// last, copied into the folder, is kept aside before it is written over; and whether a leftover of an earlier run
/// holds only a savegame's own bytes, so that only what holds nothing new goes.
class FolderOwnership final : public IInitializable, private FolderOwnershipDeps {
public:
    using Deps = FolderOwnershipDeps;
    explicit FolderOwnership(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
