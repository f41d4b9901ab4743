#include "ui/client_version/meta_data_model.h"

#include "app/savegame/meta_data_savegame.h"
#include "app/savegame/savegame_scheduler.h"
#include "app/time/time_service.h"
#include "ui/client_version/client_version_service.h"

namespace homeroom {

void MetaDataModel::Initialize() {
    _savegameScheduler.OnBeforeSaving().Subscribe([this] { Stamp(); }).AddTo(_disposer);
}

void MetaDataModel::Stamp() {
    _savegame.UpdatedAtUtc = _timeService.Now();
    _savegame.ClientVersion = _clientVersionService.Version();
    _savegame.ClientBuild = _clientVersionService.Build();
    // The savegame's age, not the time spent playing: cloud save compares it between devices.
    _savegame.PlayTimeTicks = (_savegame.UpdatedAtUtc - _savegame.CreatedAtUtc).Ticks();
}

}  // namespace homeroom
