#include "app/scenes/scene_management_service.h"

#include "platform/host/scene_loader.h"

namespace homeroom {

using enum SceneIndex;

void SceneManagementService::InitializeSavegame() {
    Run({Load(SavegameLoader)});
}

void SceneManagementService::InitializeGame() {
    RunRebuild({Load(LoadingScreen), Load(Savegame), Load(Game), Activate(Game), Unload(Init)});
}

// The loading screen comes a frame after the request, so a tap can still ask for a second reload. The one under way
// builds everything anew, and the scopes that a second one would unload or load into may be gone by its turn.
void SceneManagementService::ReloadSavegame() {
    if (_rebuildsUnderWay > 0) return;
    RunRebuild({Load(LoadingScreen), UnloadLevelScene(), Unload(Game), Unload(Savegame), Unload(SavegameLoader),
                Load(SavegameLoader)});
}

// The chain that failed may still have steps queued, which only unload or leave the loading screen: these come after
// them, and find nothing of the failed start left.
void SceneManagementService::RestartAfterFailure() {
    if (_isRestarting) return;
    _isRestarting = true;
    ++_rebuildsUnderWay;
    // Over before its failure is told, so that whoever hears of it may restart again.
    const auto restarted = rx::Defer([this] {
        _isRestarting = false;
        return rx::Empty();
    });
    Chain({Load(LoadingScreen), UnloadLevelScene(), Unload(Game), Unload(Savegame), Unload(SavegameLoader),
           Load(SavegameLoader), restarted},
          true)
        .Finally([this] { --_rebuildsUnderWay; })
        .Subscribe()
        .AddTo(_disposer);
}

void SceneManagementService::ReloadGameScene() {
    if (_rebuildsUnderWay > 0) return;
    RunRebuild({Load(LoadingScreen), UnloadLevelScene(), Unload(Game), Load(Game), Activate(Game)});
}

void SceneManagementService::LoadGameLevelScene(SceneIndex sceneIndex) {
    _loadedLevelScene = sceneIndex;
    Run({Load(sceneIndex), Activate(sceneIndex)});
}

void SceneManagementService::UnloadLoadingScreen() {
    Run({Unload(LoadingScreen)});
}

rx::Observable<> SceneManagementService::Load(SceneIndex scene) {
    return rx::Defer([this, scene] { return _sceneLoader.Load(static_cast<int>(scene)); });
}

rx::Observable<> SceneManagementService::Unload(SceneIndex scene) {
    return rx::Defer([this, scene] { return _sceneLoader.Unload(static_cast<int>(scene)); });
}

rx::Observable<> SceneManagementService::Activate(SceneIndex scene) {
    return rx::Return(Unit{}).Do([this, scene] { _sceneLoader.SetActiveScene(static_cast<int>(scene)); });
}

rx::Observable<> SceneManagementService::UnloadLevelScene() {
    return rx::Defer([this] {
        const auto level = std::exchange(_loadedLevelScene, std::nullopt);
        return level ? Unload(*level) : rx::Empty();
    });
}

void SceneManagementService::Run(std::initializer_list<rx::Observable<>> steps) {
    Chain(steps).Subscribe().AddTo(_disposer);
}

void SceneManagementService::RunRebuild(std::initializer_list<rx::Observable<>> steps) {
    ++_rebuildsUnderWay;
    Chain(steps).Finally([this] { --_rebuildsUnderWay; }).Subscribe().AddTo(_disposer);
}

rx::Observable<> SceneManagementService::Chain(std::initializer_list<rx::Observable<>> steps, bool isRestart) {
    auto chain = rx::Empty();
    for (const auto& step : steps) {
        chain = chain.Concat(step);
    }
    return chain.Catch([this, isRestart](const Error& error) {
        if (isRestart) _isRestarting = false;
        _onStartFailed.OnNext({error, isRestart});
        return rx::Empty();
    });
}

}  // namespace homeroom
