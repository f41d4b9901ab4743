/*
 * Loaded text and a fresh savegame both end in the overload that takes a savegame, which hands it
 * to the replacer, tells the listeners and asks for the reload last.
 */
#include "app/savegame/savegame_storage_model.h"

#include "app/savegame/savegame_loader_service.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/scenes/scene_management_service.h"

namespace homeroom {

bool SavegameStorageModel::ReplaceLocal(std::string_view savegameJson) {
    const auto savegame = _loaderService.TryLoadByText(savegameJson);
    if (savegame) ReplaceLocal(savegame);
    return savegame != nullptr;
}

void SavegameStorageModel::ReplaceLocal(std::shared_ptr<ISavegame> savegame) {
    _replacerService.ReplaceSavegame(std::move(savegame));
    // The session service forgets its savegame here, so a replacement with the same id still
    // awaits its first level.
    for (IDebugSavegameResetListener* listener : _resetListeners) {
        listener->OnDebugSavegameLoaded();
    }
    _sceneManagementService.ReloadSavegame();
}

void SavegameStorageModel::ResetLocal() {
    ReplaceLocal(_loaderService.CreateNew());
}

}  // namespace homeroom
