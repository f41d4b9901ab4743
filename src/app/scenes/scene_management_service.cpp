#include "app/scenes/scene_management_service.h"

#include "platform/host/scene_loader.h"

namespace homeroom {

using enum SceneIndex;

void SceneManagementService::InitializeSavegame() {
    Run({Load(SavegameLoader)});
}

void SceneManagementService::InitializeGame() {
    Run({Load(LoadingScreen), Load(Savegame), Load(Game), Activate(Game), Unload(Init)});
}

void SceneManagementService::ReloadSavegame() {
    Run({Load(LoadingScreen), UnloadLevelScene(), Unload(Game), Unload(Savegame), Unload(SavegameLoader),
         Load(SavegameLoader)});
}

void SceneManagementService::ReloadGameScene() {
    Run({Load(LoadingScreen), UnloadLevelScene(), Unload(Game), Load(Game), Activate(Game)});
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
    auto chain = rx::Empty();
    for (const auto& step : steps) {
        chain = chain.Concat(step);
    }
    chain.Subscribe().AddTo(_disposer);
}

}  // namespace homeroom
