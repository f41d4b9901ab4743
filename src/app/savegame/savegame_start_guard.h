#pragma once

#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IApplicationStateProvider;
class ISavegameLoaderService;
class ISavegameLoadingErrorHandlerTrigger;
class ISavegameLogger;
class ISceneManagementService;

/// Falls back from a savegame whose level cannot start, as from a damaged file: to its backup, else to a new game.
class ISavegameStartGuard {
public:
    virtual ~ISavegameStartGuard() = default;

    /// The running savegame is being replaced; if the replacement cannot start, `OnReplacementRefused` says so.
    virtual void NoteReplacement() = 0;
    /// Fires when a replacement cannot start, before the savegame from before it is played again.
    virtual rx::Observable<> OnReplacementRefused() const = 0;
};

struct SavegameStartGuardDeps {
    ISceneManagementService& _sceneManagementService;
    ISavegameLoaderService& _loaderService;
    IApplicationStateProvider& _applicationState;
    ISavegameLoadingErrorHandlerTrigger& _errorHandlerTrigger;
    ISavegameLogger& _logger;
    IDisposer& _disposer;
};

class SavegameStartGuard final : public ISavegameStartGuard, public IInitializable, private SavegameStartGuardDeps {
public:
    using Deps = SavegameStartGuardDeps;
    explicit SavegameStartGuard(Deps deps) : Deps(deps) {}

    void Initialize() override;
    void NoteReplacement() override { _isReplacementPending = true; }
    rx::Observable<> OnReplacementRefused() const override { return _onReplacementRefused; }

private:
    /// The backup, then a new game; one that fails as well ends at the error panel rather than going round.
    static constexpr int MostFallbacks = 2;

    void OnStartFailed(const Error& error);
    void OnLevelStarted();

    int _fallbacks = 0;
    bool _isReplacementPending = false;
    rx::Subject<> _onReplacementRefused;
};

}  // namespace homeroom
