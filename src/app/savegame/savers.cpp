#include "app/savegame/savers.h"

#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_start_guard.h"
#include "core/logging/savegame_logger.h"
#include "platform/files/file_store.h"

namespace homeroom {

void FileSaver::Save(const ISavegame& savegame) {
    _files.WriteInBackground(
        _fileName, SavegameFormat::ToStorableLater(savegame),
        [this](const Error& error) {
            _logger.Error(error);
            if (_isNoticed) _failureNotice.OnFailed();
        },
        [this, written = &savegame] {
            if (!_isNoticed) return;
            _failureNotice.OnSaved();
            _startGuard.OnWritten(written);
        });
}

void FileSaver::Dispose() {
    _files.Flush();
}

LocalSaver::LocalSaver(Deps deps) : FileSaver(deps, SavegameFormat::Filename, true) {}

BackupSaver::BackupSaver(Deps deps) : FileSaver(deps, SavegameFormat::BackupFileName, false) {}

}  // namespace homeroom
