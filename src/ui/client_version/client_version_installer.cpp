#include "ui/client_version/client_version_installer.h"

#include "app/packages/package_version.h"
#include "extensions/binding_extensions.h"
#include "ui/client_version/client_version_service.h"
#include "ui/client_version/meta_data_model.h"

namespace homeroom {

void InstallClientVersion(di::Container& container) {
    BindConfig<PackageVersionProvider>(container, "config/package_versions.json");
    BindConfig<CurrentVersion>(container, "config/version.json");
    container.Bind<ClientVersionService>().As<IClientVersionService>();
}

void InstallMeta(di::Container& container) {
    container.Bind<MetaDataModel>();
}

}  // namespace homeroom
