/*
 * Carries start-up from scope to scope: a savegame is loaded and the game's scenes requested, then
 * it is made known to the services, and at last its progress picks the level.
 */
#include "app/scenes/scene_initializers.h"

#include "app/preferences/player_prefs.h"
#include "app/savegame/savegame.h"
#include "app/savegame/savegame_service.h"
#include "app/savegame/savegame_start_guard.h"
#include "app/scenes/scene_management_service.h"
#include "game/school_day/progress/progress_model.h"
#include "game/school_day/schools/school_config.h"

namespace homeroom {

void SavegameSceneInitializer::Initialize() {
    _loaded = _startGuard.Start();
    if (_loaded) _sceneManagementService.InitializeGame();
}

void SavegameInitializer::Initialize() {
    _playerPrefs.SetSavegameId(_savegame->Id());
    _savegameService.SetSavegame(_savegame);
}

void GameInitializer::Initialize() {
    const SchoolConfig& school = _schools.SchoolById(_progressModel.CurrentSchoolId().Value());
    const int level = _progressModel.PrestigeLevel().Value();
    // Prestige levels count from 1 and a school's scenes are consecutive: first scene 10 at
    // prestige 3 gives 10 + 3 - 1 = 12.
    _sceneManagementService.LoadGameLevelScene(static_cast<SceneIndex>(school.SceneIndex() + level - 1));
    _sceneManagementService.UnloadLoadingScreen();
}

}  // namespace homeroom
