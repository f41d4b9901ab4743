/*
 * Registers what is needed to report the running build: two JSON configs for versions, the service
 * that reads them, the user info view with its controller, and the savegame stamping model. Each
 * function can be called on its own for a different scope.
 */
#include "ui/client_version/client_version_installer.h"

#include "app/packages/package_version.h"
#include "core/views/view_bindings.h"
#include "extensions/binding_extensions.h"
#include "ui/client_version/client_version_service.h"
#include "ui/client_version/meta_data_model.h"
#include "ui/client_version/user_info_controller.h"
#include "ui/client_version/user_info_view.h"

namespace homeroom {

void InstallClientVersion(di::Container& container) {
    BindConfig<PackageVersionProvider>(container, "config/package_versions.json");
    BindConfig<CurrentVersion>(container, "config/version.json");
    // Callers get the service through its interface; it depends on the CurrentVersion config bound
    // above.
    container.Bind<ClientVersionService>().As<IClientVersionService>();
}

void InstallUserInfo(di::Container& container) {
    BindView<UserInfoView>(container);
    container.Bind<UserInfoController>();
}

void InstallMeta(di::Container& container) {
    container.Bind<MetaDataModel>();
}

}  // namespace homeroom
