/*
 * Connects each area model from the pool with its view. A click on the view selects the area, and
 * each of its item views gets a controller of its own, all bound to the area's scope.
 */
#include "game/areas/upgrades/upgradeable_area_controller.h"

#include "core/logging/logger.h"
#include "extensions/reactive_extensions.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/areas/upgrades/visual_progression_controller.h"
#include "game/areas/views/school_areas_view.h"

namespace homeroom {

UpgradeableAreaController::UpgradeableAreaController(Deps deps) : Deps(deps) {
    ObserveEntries(_pool.UpgradeableAreas()).Subscribe([this](const auto& area) { Connect(*area); }).AddTo(_disposer);
}

void UpgradeableAreaController::Connect(IUpgradeableAreaModel& area) {
    AreaView& view = _views.GetAreaView(area.Id());
    // The click subscription and the item controllers share this scope, so they end together. The
    // click handler holds the area by reference, which must stay valid until then.
    IDisposer& scope = _areaScopes.DisposerById(area.Id());
    view.OnClickAsObservable().Subscribe([this, &area] { _selection.SelectArea(area); }).AddTo(scope);
    for (UpgradeableItemView& itemView : view.UpgradeableItems()) {
        if (const auto* item = area.ItemById(itemView.ItemId())) {
            _itemControllerFactory.Create(itemView, *item, scope);
        } else {
            // A view without a matching item is logged and left without a controller, and the loop
            // goes on with the rest.
            _logger.Error("Upgradeable Item {0} no set", itemView.ItemId());
        }
    }
}

}  // namespace homeroom
