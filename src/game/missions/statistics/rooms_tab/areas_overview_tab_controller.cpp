#include "game/missions/statistics/rooms_tab/areas_overview_tab_controller.h"

#include "core/views/view_pool.h"
#include "game/areas/construction/constructable_area_model.h"
#include "game/areas/descriptions/area_looks_config.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/missions/statistics/cells/cell_updates.h"
#include "game/missions/statistics/rooms_tab/areas_overview_tab_view.h"
#include "game/missions/statistics/rooms_tab/school_areas_overview_statistics_model.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

void AreasOverviewTabController::InitializeTab(AreasOverviewTabView& view, IDisposer& whileVisible) {
    CellUpdates updates{[this, &view] { view.SetSchoolProgress(_model.SchoolProgress()); }};
    for (const auto& area : _model.CurrentAreas()) {
        if (IsUnbuiltBusStop(area->Id())) continue;
        const AreaDescription& description = _areasConfig.AreaDescriptionById(area->Id());
        const AreaLook& look = _looks.LookOf(description);
        auto& row =
            _viewPool.Spawn(whileVisible, description.Type == AreaType::Classroom ? view.Classrooms : view.Facilities);
        row.Setup(description.Name());
        row.SetPicture(look.Icon, look.Tone);
        updates.emplace_back([&row, progress = area->Progress()] { row.SetCurrentProgress(progress.Value()); });
    }
    KeepUpdated(std::move(updates), _panelTickerProvider, whileVisible);
}

bool AreasOverviewTabController::IsUnbuiltBusStop(AreaId id) const {
    const IConstructableAreaModel* construction = _constructions.Find(id);
    return std::ranges::count(_areas.BusStops(), id) > 0 && construction && !construction->IsConstructed().Value();
}

}  // namespace homeroom
