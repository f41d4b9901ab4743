/*
 * Registers cloud saving in two steps, one for the services that talk to the backend and one for
 * the conflict status and its UI. The container passed in decides the scope in each case.
 */
#include "backend/cloud_save/cloud_save_installer.h"

#include "backend/cloud_save/cloud_save_saver.h"
#include "backend/cloud_save/cloud_save_status_model.h"
#include "backend/cloud_save/cloud_save_version_storage.h"
#include "backend/cloud_save/tessaro_savegame_service.h"
#include "backend/cloud_save/version_desync_tracker.h"
#include "backend/cloud_save_ui/cloud_save_ui_installer.h"
#include "backend/services_config.h"
#include "extensions/binding_extensions.h"

namespace homeroom {

void InstallCloudSaveServices(di::Container& container) {
    BindConfig<TessaroConfig>(container, "config/backend/cloud_save.json");
    container.Bind<CloudSaveVersionStorage>().As<ICloudSaveVersionStorage>();
    container.Bind<VersionDesyncTracker>();
    container.Bind<TessaroSavegameService>().As<ITessaroSavegameService>();
    // The binding is kept in a variable because a second interface may be added to it below.
    auto saver = container.Bind<CloudSaveSaver>().As<ICloudSaveSaver>();
    // Without cloud save in the configuration the saver can still be resolved as ICloudSaveSaver,
    // but it does not join the savers that ordinary saves go to.
    if (container.Resolve<ServicesConfig>().HasCloudSave()) saver.As<ISavegameSaver>().NonLazy();
}

void InstallCloudSave(di::Container& container) {
    container.Bind<CloudSaveStatusModel>()
        .As<ICloudSaveStatusModifier, ICloudSaveStatusProvider, IDebugCloudSaveStatusModifier>();
    InstallCloudSaveUi(container);
}

}  // namespace homeroom
