#include "app/savegame/savegame_start_guard.h"

#include "app/application/application_service.h"
#include "app/savegame/load_error.h"
#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame_loader_service.h"
#include "app/scenes/scene_management_service.h"
#include "core/logging/savegame_logger.h"
#include "platform/base/error_log.h"
#include "platform/files/file_store.h"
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

void SavegameStartGuard::Dispose() {
    _files.Flush();
    // A replacement that the folder still holds reports after this guard has gone, to the log alone.
    *_isAlive = false;
}

std::shared_ptr<ISavegame> SavegameStartGuard::Start() {
    // A write of the replacement that has come through by now is heard of first: then the files hold it.
    if (_replacing) _files.Flush();
    _isPlayedFromMemory = !_fallback && _replacing;
    LoadedSavegame loaded;
    if (_fallback) {
        loaded = *std::exchange(_fallback, std::nullopt);
    } else if (_isPlayedFromMemory) {
        // The files are as they were before it, and what the step still to run would keep aside is there yet: the
        // replacement carries that step, so that its first save follows it. That save, not the backup, takes the main
        // file's place.
        loaded = {_replacing};
        if (_stage == Stage::Replacing) {
            loaded.Replacement = _replacement;
            loaded.Replacement->NewMainFile.reset();
        }
    } else {
        loaded = _loaderService.LoadLocal();
    }
    _replacing.reset();
    ++_start;
    // The names kept by the carried step's earlier tries stay for its banner.
    if (!_isPlayedFromMemory || !loaded.Replacement) _kept = std::make_shared<std::vector<std::string>>();
    _replacement = std::move(loaded.Replacement);
    _isReplacementUnderWay = false;
    _isReplacementFailing = false;
    _stage = _replacement ? Stage::StartingInstead : Stage::Starting;
    return std::move(loaded.Savegame);
}

void SavegameStartGuard::OnStartFailed(const StartFailure& failure) {
    const Error& error = failure.Cause;
    if (failure.IsRestart) return Stop(error);
    // A level that fails after its savegame has started (a prestige, a new language) is no fault of the files: the
    // game starts over from them, and that start is guarded. Files not yet replaced hold what could not start.
    if (_stage == Stage::Playing || _stage == Stage::Replacing) {
        _logger.Error("The level cannot start, so the game starts over from its savegame: {0}", error,
                      MessageOf(error));
        _stage = _stage == Stage::Playing ? Stage::Starting : Stage::Failed;
        return Restart();
    }
    // The restart that the first failure asked for is under way, and tells of itself.
    if (_stage == Stage::Failed) return;
    _stage = Stage::Failed;
    if (std::exchange(_isPlayedFromMemory, false)) return FallBackToFiles(error);
    // The loader's chain ends: main file, backup, new game, nothing.
    Fallback next;
    try {
        next = _loaderService.FallBack();
    } catch (const std::exception&) {
        _logger.Error("The savegame's files cannot be read for a fallback", std::current_exception());
    }
    const StartFallback fallback = next.Kind;
    if (std::exchange(_isReplacementNoted, false)) {
        _onReplacementRefused.OnNext(fallback == StartFallback::Backup);
    }
    if (fallback == StartFallback::Refused) {
        _logger.Error("The savegame's level cannot start, and its backup is left as it is for a later build: {0}",
                      error, MessageOf(error));
        return;
    }
    if (fallback == StartFallback::None) return Stop(error);
    _fallback = std::move(next.Loaded);
    _logger.Error("The savegame's level cannot start, so {0} is played instead: {1}", error,
                  fallback == StartFallback::Backup ? "its backup" : "a new game", MessageOf(error));
    Restart();
}

void SavegameStartGuard::Restart() {
    _sceneManagementService.RestartAfterFailure();
}

void SavegameStartGuard::Stop(const Error& error) {
    _fallback.reset();
    _logger.Error("The game cannot start, and the savegame's files are left as they are: {0}", error, MessageOf(error));
    _errorHandlerTrigger.OpenErrorPanel({LoadErrorReason::Unknown, MessageOf(error)});
}

void SavegameStartGuard::FallBackToFiles(const Error& error) {
    _logger.Error("The replacing savegame's level cannot start, so the savegame from before it is played again: {0}",
                  error, MessageOf(error));
    LoadedSavegame before = _loaderService.LoadLocal();
    if (std::exchange(_isReplacementNoted, false)) _onReplacementRefused.OnNext(before.Savegame != nullptr);
    // Without it the error panel is open.
    if (!before.Savegame) return;
    _fallback = std::move(before);
    Restart();
}

void SavegameStartGuard::NoteReplacement(std::shared_ptr<ISavegame> savegame) {
    _isReplacementNoted = true;
    _replacing = std::move(savegame);
    ++_replacingNumber;
}

uint64_t SavegameStartGuard::NameWrite(const ISavegame& savegame) const {
    return _replacing && &savegame == _replacing.get() ? _replacingNumber : 0;
}

void SavegameStartGuard::OnWritten(uint64_t write) {
    if (write != 0 && write == _replacingNumber) _replacing.reset();
}

void SavegameStartGuard::OnLevelStarted() {
    _isReplacementNoted = false;
    // Another level of the same savegame, as after a prestige, leaves a replacement as it stands.
    if (_stage == Stage::Replacing) return;
    if (_stage != Stage::StartingInstead) {
        _stage = Stage::Playing;
        return;
    }
    _stage = Stage::Replacing;
    ReplaceFiles();
}

void SavegameStartGuard::ReplaceFiles() {
    if (_stage != Stage::Replacing || _isReplacementUnderWay) return;
    _isReplacementUnderWay = true;
    // The list lives on over the tries: a file that one of them moved aside is not there for the next to find.
    _files.RunInBackground([replacement = *_replacement,
                            kept = _kept](files::IFileSystem& fileSystem) { replacement.Run(fileSystem, *kept); },
                           [this, start = _start, isAlive = _isAlive](const Error& error) {
                               *isAlive ? OnReplacementFailed(error, start) : error_log::Write(error);
                           },
                           [this, kept = _kept, isTold = _replacement->IsTold, start = _start, isAlive = _isAlive] {
                               if (*isAlive) OnReplaced(isTold ? *kept : std::vector<std::string>(), start);
                           });
}

void SavegameStartGuard::ReplaceFilesBeforeLeaving() {
    ReplaceFiles();
    if (_isReplacementUnderWay) _files.Flush();
}

void SavegameStartGuard::OnReplaced(const std::vector<std::string>& told, int start) {
    if (start == _start) {
        _stage = Stage::Playing;
        _replacement.reset();
        _isReplacementUnderWay = false;
        _isReplacementFailing = false;
    }
    _failureNotice.OnSaved();
    if (!told.empty()) {
        _textBannerService.ShowBanner(text::Format(ScriptLocalization::SchoolKeptAside(), text::Join(", ", told)));
    }
}

void SavegameStartGuard::OnReplacementFailed(const Error& error, int start) {
    if (start != _start) return;
    _isReplacementUnderWay = false;
    if (!std::exchange(_isReplacementFailing, true)) {
        _logger.Error("The replaced savegame files cannot be kept aside yet, so nothing is saved until they can be",
                      error);
    }
    _failureNotice.OnFailed();
}

}  // namespace homeroom
