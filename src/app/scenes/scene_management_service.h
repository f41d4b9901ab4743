#pragma once

#include "app/scenes/scene_index.h"
#include "platform/rx/subject.h"

namespace homeroom {

namespace host {
class SceneLoader;
}

/// What a chain of scenes threw as it started.
struct StartFailure {
    Error Cause;
    /// The restart after a failed start failed itself: not a savegame's fault, but the build's.
    bool IsRestart = false;
};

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

    /// Fires with what a scope of the savegame, the game or the level threw as it started, from any chain.
    virtual rx::Observable<StartFailure> OnStartFailed() const = 0;
    /// Starts over from the savegame on disk after a failed start, without waiting for the chain that failed. Does
    /// nothing while such a restart is under way; one that fails itself is over by the time its failure is told.
    virtual void RestartAfterFailure() = 0;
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
    rx::Observable<StartFailure> OnStartFailed() const override { return _onStartFailed; }
    void RestartAfterFailure() override;

private:
    /// Each of these steps starts when its turn in a chain comes.
    rx::Observable<> Load(SceneIndex scene);
    rx::Observable<> Unload(SceneIndex scene);
    rx::Observable<> Activate(SceneIndex scene);
    rx::Observable<> UnloadLevelScene();

    /// The steps one after the other; a failure ends them and is told to `OnStartFailed`.
    rx::Observable<> Chain(std::initializer_list<rx::Observable<>> steps, bool isRestart = false);
    void Run(std::initializer_list<rx::Observable<>> steps);
    /// A chain that builds the savegame's or the game's scopes anew; reloads wait for none of them, they are dropped.
    void RunRebuild(std::initializer_list<rx::Observable<>> steps);

    std::optional<SceneIndex> _loadedLevelScene;
    int _rebuildsUnderWay = 0;
    bool _isRestarting = false;
    rx::Subject<StartFailure> _onStartFailed;
};

}  // namespace homeroom
