#pragma once

#include "app/scenes/scene_index.h"
#include "platform/rx/observable.h"

namespace homeroom {

namespace host {
class SceneLoader;
}

/// Loads and unloads the chain of scenes. Nothing happens before the end of the next frame.
class ISceneManagementService {
public:
    virtual ~ISceneManagementService() = default;

    virtual void InitializeSavegame() = 0;
    virtual void InitializeGame() = 0;
    /// Starts over from the savegame on disk. Does nothing while the game is being built or rebuilt.
    virtual void ReloadSavegame() = 0;
    /// Builds the level anew, for the current school and prestige level. The savegame's scope stays. Does nothing
    /// while the game is being built or rebuilt.
    virtual void ReloadGameScene() = 0;
    virtual void LoadGameLevelScene(SceneIndex sceneIndex) = 0;
    virtual void UnloadLoadingScreen() = 0;
};

struct SceneManagementServiceDeps {
    IDisposer& _disposer;
    host::SceneLoader& _sceneLoader;
};

class SceneManagementService final : public ISceneManagementService, private SceneManagementServiceDeps {
public:
    using Deps = SceneManagementServiceDeps;
    explicit SceneManagementService(Deps deps) : Deps(deps) {}

    void InitializeSavegame() override;
    void InitializeGame() override;
    void ReloadSavegame() override;
    void ReloadGameScene() override;
    void LoadGameLevelScene(SceneIndex sceneIndex) override;
    void UnloadLoadingScreen() override;

private:
    /// Each of these steps starts when its turn in a chain comes.
    rx::Observable<> Load(SceneIndex scene);
    rx::Observable<> Unload(SceneIndex scene);
    rx::Observable<> Activate(SceneIndex scene);
    rx::Observable<> UnloadLevelScene();

    static rx::Observable<> Chain(std::initializer_list<rx::Observable<>> steps);
    void Run(std::initializer_list<rx::Observable<>> steps);
    /// A chain that builds the savegame's or the game's scopes anew; reloads wait for none of them, they are dropped.
    void RunRebuild(std::initializer_list<rx::Observable<>> steps);

    std::optional<SceneIndex> _loadedLevelScene;
    int _rebuildsUnderWay = 0;
};

}  // namespace homeroom
