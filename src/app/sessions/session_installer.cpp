/*
 * Binds the session settings, and the session service under both its interfaces, so that it also
 * hears of savegame replacements.
 */
#include "app/sessions/session_installer.h"

#include "app/sessions/session_service.h"
#include "extensions/binding_extensions.h"

namespace homeroom {

void InstallSessions(di::Container& container) {
    BindConfig<SessionConfig>(container, "config/session.json");
    container.Bind<SessionService>().As<ISessionService, IDebugSavegameResetListener>().NonLazy();
}

}  // namespace homeroom
