#pragma once

#include <memory>
#include <string_view>

#include "platform/di/deps.h"

namespace homeroom {

class ISavegame;
class ISavegameLoaderService;
class ISavegameReplacerService;
class ISceneManagementService;

class IDebugSavegameResetListener {
public:
    virtual ~IDebugSavegameResetListener() = default;

    /// The running savegame has been replaced, and its scope is about to be reloaded.
    virtual void OnDebugSavegameLoaded() = 0;
};

class ISavegameStorageModifer {
public:
    virtual ~ISavegameStorageModifer() = default;

    /// False, with nothing changed, if the text does not load.
    [[nodiscard]] virtual bool ReplaceLocal(std::string_view savegameJson) = 0;
    virtual void ReplaceLocal(std::shared_ptr<ISavegame> savegame) = 0;
};

struct SavegameStorageModelDeps {
    ISavegameLoaderService& _loaderService;
    ISavegameReplacerService& _replacerService;
    ISceneManagementService& _sceneManagementService;
    di::All<IDebugSavegameResetListener> _resetListeners;
};

/// Puts another savegame in the place of the running one, on disk too, and starts the game over from it.
class SavegameStorageModel final : public ISavegameStorageModifer, private SavegameStorageModelDeps {
public:
    using Deps = SavegameStorageModelDeps;
    explicit SavegameStorageModel(Deps deps) : Deps(std::move(deps)) {}

    [[nodiscard]] bool ReplaceLocal(std::string_view savegameJson) override;
    void ReplaceLocal(std::shared_ptr<ISavegame> savegame) override;
    void ResetLocal();
};

}  // namespace homeroom
