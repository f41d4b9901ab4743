#pragma once

#include <string>
#include <vector>

#include "app/savegame/savegame_loader_service.h"
#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IApplicationStateProvider;
class ISaveFailureNotice;
class ISavegameLoadingErrorHandlerTrigger;
class ISavegameLogger;
class ISceneManagementService;
class ITextBannerService;
struct StartFailure;

/// Falls back from a savegame whose level cannot start, as from a damaged file: to its backup, else to a new game.
/// The fallback replaces the player's files only once its level has started, and a new game that cannot start either
/// ends at the error panel with the files as they were.
class ISavegameStartGuard {
public:
    virtual ~ISavegameStartGuard() = default;

    /// A savegame's start begins: until its level has started, a failure falls back.
    virtual void NoteStart() = 0;
    /// The running savegame is being replaced; if the replacement cannot start, `OnReplacementRefused` says so.
    virtual void NoteReplacement() = 0;
    /// Fires when a replacement cannot start, before its fallback is played: true if that is the savegame from before
    /// it, false if not (a new game, or none).
    virtual rx::Observable<bool> OnReplacementRefused() const = 0;
    /// Whether a savegame may be written now. Not a savegame whose start has failed, nor its fallback until its level
    /// has started; and not before the files that the fallback replaces are kept aside, which this tries to do.
    virtual bool MaySave() = 0;
};

struct SavegameStartGuardDeps {
    ISceneManagementService& _sceneManagementService;
    ISavegameLoaderService& _loaderService;
    IApplicationStateProvider& _applicationState;
    ISavegameLoadingErrorHandlerTrigger& _errorHandlerTrigger;
    ITextBannerService& _textBannerService;
    ISaveFailureNotice& _failureNotice;
    ISavegameLogger& _logger;
    IDisposer& _disposer;
};

class SavegameStartGuard final : public ISavegameStartGuard, public IInitializable, private SavegameStartGuardDeps {
public:
    using Deps = SavegameStartGuardDeps;
    explicit SavegameStartGuard(Deps deps) : Deps(deps) {}

    void Initialize() override;
    void NoteStart() override { _isGuarding = true; }
    void NoteReplacement() override { _isReplacementPending = true; }
    rx::Observable<bool> OnReplacementRefused() const override { return _onReplacementRefused; }
    bool MaySave() override;

private:
    /// The backup, then a new game; one that fails as well ends at the error panel rather than going round.
    static constexpr int MostFallbacks = 2;

    void OnStartFailed(const StartFailure& failure);
    void OnLevelStarted();
    void Restart();
    void Stop(const Error& error);
    /// False while the files that the savegame in play replaces cannot be kept aside.
    bool KeepAsideReplaced();

    /// A start of a savegame, or a restart after a failure, is under way until a level has started.
    bool _isGuarding = true;
    /// A guarded start has failed, and no level has started since.
    bool _hasFailed = false;
    bool _isKeepingAsideFailing = false;
    int _fallbacks = 0;
    bool _isReplacementPending = false;
    rx::Subject<bool> _onReplacementRefused;
};

}  // namespace homeroom
