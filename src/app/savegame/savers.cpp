#include "app/savegame/savers.h"

#include "app/savegame/savegame_format.h"
#include "core/logging/savegame_logger.h"
#include "platform/files/file_store.h"

namespace homeroom {

void FileSaver::Save(const ISavegame& savegame) {
    _files.WriteInBackground(_fileName, SavegameFormat::ToStorableLater(savegame),
                             [this](const Error& error) { _logger.Error(error); });
}

void FileSaver::Dispose() {
    _files.Flush();
}

LocalSaver::LocalSaver(Deps deps) : FileSaver(deps, SavegameFormat::Filename) {}

BackupSaver::BackupSaver(Deps deps) : FileSaver(deps, SavegameFormat::BackupFileName) {}

}  // namespace homeroom
