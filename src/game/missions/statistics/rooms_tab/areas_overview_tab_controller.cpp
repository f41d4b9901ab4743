/*
 * Fills the rooms page with the school's progress and a row for each area. The school's figure is
 * written at once, the rows follow over the next frames, and both are polled through one shared
 * list until the panel closes. The set of rows is fixed at opening; only their progress changes
 * after that.
 */
#include "game/missions/statistics/rooms_tab/areas_overview_tab_controller.h"

#include "core/events/frame_spread.h"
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
namespace {

// 15 areas take 8 frames.
constexpr int RowsAFrame = 2;

}  // namespace

void AreasOverviewTabController::InitializeTab(AreasOverviewTabView& view, IDisposer& whileVisible) {
    auto updates =
        std::make_shared<CellUpdates>(CellUpdates{[this, &view] { view.SetSchoolProgress(_model.SchoolProgress()); }});
    KeepUpdated(updates, _panelTickerProvider, whileVisible);
    std::vector<std::shared_ptr<IUpgradeableAreaModel>> areas;
    for (const auto& area : _model.CurrentAreas()) {
        if (!IsUnbuiltBusStop(area->Id())) areas.push_back(area);
    }
    const int count = static_cast<int>(areas.size());
    // Takes the list of areas along, since it runs after this method has returned. The view and
    // the lifecycle are only referenced, which holds because the rows stop coming when
    // `whileVisible` ends.
    const auto addRow = [this, areas = std::move(areas), updates, &view, &whileVisible](int index) {
        const AreaDescription& description = _areasConfig.AreaDescriptionById(areas[index]->Id());
        const AreaLook& look = _looks.LookOf(description);
        // Whatever is not a classroom counts as a facility.
        auto& row =
            _viewPool.Spawn(whileVisible, description.Type == AreaType::Classroom ? view.Classrooms : view.Facilities);
        row.Setup(description.Name());
        row.SetPicture(look.Icon, look.Tone);
        // Gives the row its figure in the frame it appears in.
        RunAdded(*updates, [&](CellUpdates& added) {
            added.emplace_back(
                [&row, progress = areas[index]->Progress()] { row.SetCurrentProgress(progress.Value()); });
        });
    };
    SpreadOverFrames(_dispatcher, count, RowsAFrame, addRow, whileVisible);
}

bool AreasOverviewTabController::IsUnbuiltBusStop(AreaId id) const {
    const IConstructableAreaModel* construction = _constructions.Find(id);
    // All three must hold: a bus stop without a construction model counts as built and is listed.
    return std::ranges::count(_areas.BusStops(), id) > 0 && construction && !construction->IsConstructed().Value();
}

}  // namespace homeroom
