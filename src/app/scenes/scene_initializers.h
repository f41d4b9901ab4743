#pragma once

#include "platform/di/deps.h"

/// Each scene's scope holds one of these, which starts the next link of the chain.
namespace homeroom {

class IPlayerPrefs;
class IProgressModel;
class ISavegame;
class ISavegameService;
class ISavegameStartGuard;
class ISceneManagementService;
struct SchoolCollectionConfig;

struct SavegameSceneInitializerDeps {
    ISavegameStartGuard& _startGuard;
    ISceneManagementService& _sceneManagementService;
};

/// Starts the game if the local savegame, or a fallback from it, loads. If it does not, the error panel is up and
/// start-up ends here.
class SavegameSceneInitializer final : public IInitializable, private SavegameSceneInitializerDeps {
public:
    using Deps = SavegameSceneInitializerDeps;
    explicit SavegameSceneInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;
    /// What this scene loaded, for the savegame's scope to play; null after the error panel.
    const std::shared_ptr<ISavegame>& Loaded() const { return _loaded; }

private:
    std::shared_ptr<ISavegame> _loaded;
};

struct SavegameInitializerDeps {
    const std::shared_ptr<ISavegame>& _savegame;
    ISavegameService& _savegameService;
    IPlayerPrefs& _playerPrefs;
};

/// Makes the scope's savegame known to the project's services.
class SavegameInitializer final : public IInitializable, private SavegameInitializerDeps {
public:
    using Deps = SavegameInitializerDeps;
    explicit SavegameInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

struct GameInitializerDeps {
    IProgressModel& _progressModel;
    const SchoolCollectionConfig& _schools;
    ISceneManagementService& _sceneManagementService;
};

/// Chooses the level: the current school at its prestige level.
class GameInitializer final : public IInitializable, private GameInitializerDeps {
public:
    using Deps = GameInitializerDeps;
    explicit GameInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
