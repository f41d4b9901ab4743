/*
 * Registers the litter's view pool, the controller that spawns it, and one model bound as litter
 * list, source of cleaning events and host probe.
 */
#include "game/areas/trash/janitors_installer.h"

#include "core/views/view_bindings.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/areas/trash/trash_location_controller.h"
#include "game/areas/trash/trash_view.h"

namespace homeroom {

void InstallJanitors(di::Container& container) {
    BindViewPool<TrashView>(container);
    container.Bind<TrashLocationController>();
    container.Bind<JanitorsTrashModel>().As<IJanitorsTrashModel, ITrashTrigger, host::IProbe>();
}

}  // namespace homeroom
