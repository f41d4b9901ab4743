#include "app/savegame/savers.h"

#include "app/savegame/save_failure_notice.h"
#include "app/savegame/savegame_format.h"
#include "core/logging/savegame_logger.h"
#include "platform/files/file_store.h"

namespace homeroom {

void FileSaver::Save(const ISavegame& savegame) {
    const int save = ++_saves;
    if (_isNoticed && save > 1 && _lastFailed != save - 1) _failureNotice.OnSaved();
    _files.WriteInBackground(_fileName, SavegameFormat::ToStorableLater(savegame), [this, save](const Error& error) {
        _logger.Error(error);
        _lastFailed = save;
        if (_isNoticed) _failureNotice.OnFailed();
    });
}

void FileSaver::Dispose() {
    _files.Flush();
}

LocalSaver::LocalSaver(Deps deps) : FileSaver(deps, SavegameFormat::Filename, true) {}

BackupSaver::BackupSaver(Deps deps) : FileSaver(deps, SavegameFormat::BackupFileName, false) {}

}  // namespace homeroom
