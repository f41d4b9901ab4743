#include "app/scenes/scene_initializers.h"

#include "app/preferences/player_prefs.h"
#include "app/savegame/savegame.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/savegame/savegame_service.h"
#include "app/scenes/scene_management_service.h"

namespace homeroom {

void SavegameSceneInitializer::Initialize() {
    if (_savegameLoaderService.LoadLocal()) _sceneManagementService.InitializeGame();
}

void SavegameInitializer::Initialize() {
    _playerPrefs.SetSavegameId(_savegame->Id());
    _savegameService.SetSavegame(_savegame);
}

void GameInitializer::Initialize() {
    _sceneManagementService.LoadGameLevelScene(SceneIndex::LevelFirstSchool);
    _sceneManagementService.UnloadLoadingScreen();
}

}  // namespace homeroom
