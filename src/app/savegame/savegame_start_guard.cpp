#include "app/savegame/savegame_start_guard.h"

#include "app/application/application_service.h"
#include "app/savegame/load_error.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/scenes/scene_management_service.h"
#include "core/logging/savegame_logger.h"

namespace homeroom {

void SavegameStartGuard::Initialize() {
    _sceneManagementService.OnStartFailed()
        .Subscribe([this](const Error& error) { OnStartFailed(error); })
        .AddTo(_disposer);
    _applicationState.OnLevelInitialized().Subscribe([this] { OnLevelStarted(); }).AddTo(_disposer);
}

void SavegameStartGuard::OnStartFailed(const Error& error) {
    if (std::exchange(_isReplacementPending, false)) {
        _onReplacementRefused.OnNext();
    }
    const StartFallback fallback =
        _fallbacks < MostFallbacks ? _loaderService.KeepAsideUnstartable() : StartFallback::None;
    if (fallback == StartFallback::None) {
        _logger.Error("The game cannot start, even without the savegame's files: {0}", error, MessageOf(error));
        _errorHandlerTrigger.OpenErrorPanel({LoadErrorReason::Unknown, MessageOf(error)});
        return;
    }
    ++_fallbacks;
    _logger.Error("The savegame's level cannot start, so the file is kept aside and {0} is played: {1}", error,
                  fallback == StartFallback::Backup ? "its backup" : "a new game", MessageOf(error));
    _sceneManagementService.RestartAfterFailure();
}

void SavegameStartGuard::OnLevelStarted() {
    _fallbacks = 0;
    _isReplacementPending = false;
}

}  // namespace homeroom
