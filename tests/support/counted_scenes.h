/*
 * Stands in for scene management in tests: calls for a reload or a restart only raise counters
 * that the test reads, and a failure that the test puts into StartFailures reaches whoever
 * subscribed through OnStartFailed.
 */
#pragma once

#include "app/scenes/scene_management_service.h"

namespace homeroom {

/// Loads nothing, and counts the reloads that it is asked for.
struct CountedScenes final : ISceneManagementService {
    void InitializeSavegame() override {}
    void InitializeGame() override {}
    void ReloadSavegame() override { ++SavegameReloads; }
    void ReloadGameScene() override { ++GameReloads; }
    void LoadGameLevelScene(SceneIndex) override {}
    void UnloadLoadingScreen() override {}
    rx::Observable<StartFailure> OnStartFailed() const override { return StartFailures; }
    void RestartAfterFailure() override { ++Restarts; }

    rx::Subject<StartFailure> StartFailures;
    int Restarts = 0;

    int SavegameReloads = 0;
    int GameReloads = 0;
};

}  // namespace homeroom
