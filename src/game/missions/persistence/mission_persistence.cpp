/*
 * Builds the objects that wrap a mission's record and its requirement lists.
 */
#include "game/missions/persistence/mission_persistence.h"

namespace homeroom {

MissionRequirementPersistences MakeRequirementPersistences(std::vector<MissionRequirementSavegame>& savegames) {
    // Each element keeps a reference to its record, so the saved vector must not grow or be
    // replaced while the result is in use.
    return MissionRequirementPersistences(savegames.begin(), savegames.end());
}

std::shared_ptr<MissionPersistence> MissionPersistence::Over(std::shared_ptr<MissionSavegame> savegame) {
    return savegame ? std::make_shared<MissionPersistence>(std::move(savegame)) : nullptr;
}

// Needs a record that is not null, which Over sees to. The later initialisers read _savegame,
// which is declared first, because the parameter has been moved from by then.
MissionPersistence::MissionPersistence(std::shared_ptr<MissionSavegame> savegame)
    : _savegame(std::move(savegame)),
      _unlockRequirements(MakeRequirementPersistences(_savegame->MissionUnlockRequirementSavegames)),
      _completionRequirements(MakeRequirementPersistences(_savegame->MissionCompletionRequirementSavegames)),
      _claimed(_savegame->Claimed) {}

}  // namespace homeroom
