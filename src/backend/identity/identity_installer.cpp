/*
 * Clears an id of the old format and then binds the services for server calls, identity and login
 * to the container. `files::Preferences` and `ServicesConfig` are resolved along the way, so both
 * have to be available before `InstallIdentity` is called.
 */
#include "backend/identity/identity_installer.h"

#include "backend/backend_loggers.h"
#include "backend/identity/backend_authentication_service.h"
#include "backend/identity/brenlox_id_storage.h"
#include "backend/identity/request_health.h"
#include "backend/identity/velomar_account_link_service.h"
#include "backend/identity/velomar_accounts_service.h"
#include "backend/identity/velomar_connection.h"
#include "backend/identity/velomar_initialization_service.h"
#include "backend/identity/velomar_installation_service.h"
#include "backend/services_config.h"
#include "extensions/binding_extensions.h"
#include "platform/base/info_log.h"
#include "platform/files/preferences.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

/// First-generation ids had no dashes.
void ResetLegacyId(files::Preferences& preferences) {
    constexpr std::string_view LegacyKey = "Velomar.BrenloxId";
    const std::string id = preferences.GetString(LegacyKey);
    // An id such as "a1b2c3" is reset, while "a1b2-c3" is kept. After a reset the value is empty,
    // so the next call returns here.
    if (text::IsBlank(id) || text::Contains(id, "-")) return;
    preferences.SetString(LegacyKey, "");
    info_log::Write(text::Format("Found and reset V1 BrenloxId [{0}]", id));
}

}  // namespace

void InstallIdentity(di::Container& container) {
    // Comes before the bindings, so that no service bound below can be created while the old id is
    // still there.
    ResetLegacyId(container.Resolve<files::Preferences>());

    container.Bind<ServerCallLogger>();
    container.Bind<ServerCallQueue>().As<IServerCallQueue>();
    container.Bind<VelomarLogger>();
    container.Bind<VelomarCallExecutor>();
    container.Bind<RequestHealthTracker>();

    BindConfig<VelomarConfig>(container, "config/backend/identity.json");
    container.Bind<VelomarConnection>();
    container.Bind<BrenloxIdStorage>().As<IBrenloxIdStorage>();
    container.Bind<VelomarInstallationService>().As<IVelomarInstallationService>();
    container.Bind<VelomarAccountsService>().As<IVelomarAccountsService>();
    // Without an identity configuration, neither the health events nor the initialization are
    // bound. The other services are bound regardless, so classes that depend on them can still be
    // created.
    if (container.Resolve<ServicesConfig>().HasIdentity()) {
        // It does its work through subscriptions made in its constructor. Created only on demand,
        // it would miss the measurements made before that.
        container.Bind<VelomarTechnicalHealthDataPlatformSender>().NonLazy();
        container.Bind<VelomarInitializationService>();
    }
    // Bound in both cases, because its `Initialize` checks `HasIdentity` itself and does nothing
    // without it.
    container.Bind<VelomarAccountLinkService>().As<IVelomarAccountLinkService>();

    BindConfig<BackendConfig>(container, "config/backend/login.json");
    container.Bind<BackendAuthenticationService>().As<IBackendAuthenticationService>();
}

}  // namespace homeroom
