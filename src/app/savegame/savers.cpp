#include "app/savegame/savers.h"

#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame_format.h"
#include "app/savegame/savegame_start_guard.h"
#include "core/logging/savegame_logger.h"
#include "platform/base/error_log.h"
#include "platform/files/file_store.h"

namespace homeroom {

void FileSaver::Save(const ISavegame& savegame) {
    _files.WriteInBackground(
        _fileName, SavegameFormat::ToStorableLater(savegame),
        [this, isAlive = _isAlive](const Error& error) {
            if (!*isAlive) return error_log::Write(error);
            _logger.Error(error);
            if (_isNoticed) _failureNotice.OnFailed();
        },
        // Named now, while the savegame is there: it may be gone by the time that the write comes through.
        [this, isAlive = _isAlive, write = _isNoticed ? _startGuard.NameWrite(savegame) : 0] {
            if (!*isAlive || !_isNoticed) return;
            _failureNotice.OnSaved();
            _startGuard.OnWritten(write);
        });
}

void FileSaver::Dispose() {
    _files.Flush();
    // A write that the folder still holds reports after this saver has gone.
    *_isAlive = false;
}

LocalSaver::LocalSaver(Deps deps) : FileSaver(deps, SavegameFormat::Filename, true) {}

BackupSaver::BackupSaver(Deps deps) : FileSaver(deps, SavegameFormat::BackupFileName, false) {}

}  // namespace homeroom
