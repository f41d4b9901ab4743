#include "app/savegame/savegame_scheduler.h"

#include "app/application/application_service.h"
#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame_start_guard.h"
#include "app/savegame/savers.h"
#include "core/events/dispatcher.h"
#include "core/logging/savegame_logger.h"
#include "platform/loop/loop.h"

namespace homeroom {

SavegameScheduler::SavegameScheduler(Deps deps, std::shared_ptr<ISavegame> savegame)
    : Deps(std::move(deps)), _savegame(std::move(savegame)) {
    // A scheduler before it, which a reload ended, may have been suspended.
    _failureNotice.OnSuspended(false);
    const auto saveAll = [this] {
        if (CanSave()) SaveAll();
    };
    _dispatcher.OnApplicationPauseEnter().Subscribe(saveAll).AddTo(_disposer);
    _dispatcher.OnApplicationQuit()
        .Do([this] {
            _onBeforeFinalSaving.OnNext();
            // The files may have come to take writes since the last round: the session is saved after them.
            if (CanSave()) _startGuard.ReplaceFilesBeforeLeaving();
        })
        .Subscribe(saveAll)
        .AddTo(_disposer);
    for (ISavegameSaver* saver : _savers) {
        const auto save = [this, saver] {
            if (!CanSave()) return;
            _startGuard.ReplaceFiles();
            _onBeforeTimedSaving.OnNext();
            Save(*saver);
        };
        _loop.Every(saver->DueTime(), saver->Interval(), save).AddTo(_disposer);
    }
}

void SavegameScheduler::SaveAll() {
    _startGuard.ReplaceFiles();
    _onBeforeSaving.OnNext();
    if (!_savegame) return;
    for (ISavegameSaver* saver : _savers) {
        Save(*saver);
    }
}

void SavegameScheduler::Suspend() {
    _isEnabled = false;
    _failureNotice.OnSuspended(true);
}

void SavegameScheduler::Resume() {
    ResumeWithoutSaving();
    SaveAll();
}

void SavegameScheduler::ResumeWithoutSaving() {
    _isEnabled = true;
    _failureNotice.OnSuspended(false);
}

void SavegameScheduler::ReplaceSavegame(std::shared_ptr<ISavegame> savegame) {
    // Files still to be replaced take no saves, and the reload starts from them: they come first, as on a quit.
    _startGuard.ReplaceFilesBeforeLeaving();
    _onBeforeSaving.OnNext();
    // So that a replacement whose level cannot start falls back to the savegame that the player had.
    for (ISavegameSaver* saver : _savers) {
        if (_savegame && savegame && saver->KeepsOnlyAPlayedSavegame()) Save(*saver);
    }
    _savegame = std::move(savegame);
    _isReplaced = true;
    if (!_savegame) return;
    _startGuard.NoteReplacement(_savegame);
    for (ISavegameSaver* saver : _savers) {
        Save(*saver);
    }
}

bool SavegameScheduler::IsPlayed() const {
    return !_isReplaced && _applicationState.IsLevelInitialized().Value();
}

void SavegameScheduler::Save(ISavegameSaver& saver) {
    if (saver.KeepsOnlyAPlayedSavegame() && !IsPlayed()) return;
    if (!_startGuard.MaySave()) return;
    try {
        saver.Save(*_savegame);
    } catch (const std::exception&) {
        _logger.Error(std::current_exception());
    }
}

}  // namespace homeroom
