/*
 * Registers what floor and wall coverings need, from the facade the panels use to the trigger that
 * opens the decoration sheet.
 */
#include "game/areas/decorations/decorated_area_installer.h"

#include "game/areas/decorations/decorated_area_facade.h"
#include "game/areas/decorations/decorated_area_initializer.h"
#include "game/areas/decorations/decorated_area_model.h"
#include "game/areas/decorations/decorated_area_panel_trigger.h"
#include "game/areas/decorations/decoration_component_model.h"
#include "repositories/repository_bindings.h"

namespace homeroom {

void InstallDecoratedAreas(di::Container& container) {
    container.Bind<DecoratedAreaFacade>().As<IDecoratedAreaFacade>();
    BindLazyRepository<IDecorationComponentModelRepository, DecorationComponentModel>(container);
    // Models are made on first request, so an area's missing choices are replaced by its defaults
    // at that point.
    BindLazyRepository<IDecoratedAreaModelRepository, DecoratedAreaModel>(container);
    container.Bind<DecoratedAreaInitializer>();
    container.Bind<DecoratedAreaPanelTrigger>().As<IDecoratedAreaPanelTrigger>();
}

}  // namespace homeroom
