#include "app/savegame/savegame_start_guard.h"

#include "app/application/application_service.h"
#include "app/savegame/load_error.h"
#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/scenes/scene_management_service.h"
#include "core/logging/savegame_logger.h"
#include "platform/text/format.h"
#include "platform/text/strings.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

void SavegameStartGuard::Initialize() {
    _sceneManagementService.OnStartFailed()
        .Subscribe([this](const StartFailure& failure) { OnStartFailed(failure); })
        .AddTo(_disposer);
    _applicationState.OnLevelInitialized().Subscribe([this] { OnLevelStarted(); }).AddTo(_disposer);
}

bool SavegameStartGuard::MaySave() {
    return !_hasFailed && KeepAsideReplaced();
}

void SavegameStartGuard::OnStartFailed(const StartFailure& failure) {
    const Error& error = failure.Cause;
    if (failure.IsRestart) return Stop(error);
    // A level that fails after its savegame has started (a prestige, a new language) is no fault of the files: the
    // game starts over from them, and that start is guarded.
    if (!_isGuarding) {
        _logger.Error("The level cannot start, so the game starts over from its savegame: {0}", error,
                      MessageOf(error));
        return Restart();
    }
    _hasFailed = true;
    StartFallback fallback = StartFallback::None;
    try {
        if (_fallbacks < MostFallbacks) fallback = _loaderService.FallBack();
    } catch (const std::exception&) {
        _logger.Error("The savegame's files cannot be read for a fallback", std::current_exception());
    }
    if (std::exchange(_isReplacementPending, false)) {
        _onReplacementRefused.OnNext(fallback == StartFallback::Backup);
    }
    if (fallback == StartFallback::Refused) {
        _logger.Error("The savegame's level cannot start, and its backup is left as it is for a later build: {0}",
                      error, MessageOf(error));
        return;
    }
    if (fallback == StartFallback::None) return Stop(error);
    ++_fallbacks;
    _logger.Error("The savegame's level cannot start, so {0} is played instead: {1}", error,
                  fallback == StartFallback::Backup ? "its backup" : "a new game", MessageOf(error));
    Restart();
}

void SavegameStartGuard::Restart() {
    _isGuarding = true;
    _sceneManagementService.RestartAfterFailure();
}

void SavegameStartGuard::Stop(const Error& error) {
    _logger.Error("The game cannot start, and the savegame's files are left as they are: {0}", error, MessageOf(error));
    _errorHandlerTrigger.OpenErrorPanel({LoadErrorReason::Unknown, MessageOf(error)});
}

void SavegameStartGuard::OnLevelStarted() {
    _fallbacks = 0;
    _isGuarding = false;
    _hasFailed = false;
    _isReplacementPending = false;
    KeepAsideReplaced();
}

bool SavegameStartGuard::KeepAsideReplaced() {
    std::vector<std::string> kept;
    try {
        kept = _loaderService.KeepAsideReplaced();
    } catch (const std::exception&) {
        if (!std::exchange(_isKeepingAsideFailing, true)) {
            _logger.Error("The replaced savegame files cannot be kept aside yet, so nothing is saved until they can be",
                          std::current_exception());
        }
        _failureNotice.OnFailed();
        return false;
    }
    _isKeepingAsideFailing = false;
    if (!kept.empty()) {
        _textBannerService.ShowBanner(text::Format(ScriptLocalization::SchoolKeptAside(), text::Join(", ", kept)));
    }
    return true;
}

}  // namespace homeroom
