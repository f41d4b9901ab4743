/*
 * Asks the player for a rating when construction of Classroom2 begins in the first school.
 * Initialize sets up the watch, and Ask records the request before opening the panel, so that
 * later runs return early.
 */
#include "game/shop/rate_us/rate_us_model.h"

#include "game/areas/construction/constructable_area_persistence.h"
#include "game/school_day/schools/school_config.h"
#include "game/shop/rate_us/rate_us_savegame.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

class RateUsPanelView;

void RateUsModel::Initialize() {
    // Asking another school for that classroom would give it a record of one.
    if (_savegame.HasSeenRateUsPanel || _school.SchoolId != SchoolGlossary::FirstSchool) return;

    _constructableAreas.ByIdOrCreate(AreaGlossary::Classroom2)
        .ConstructionState.Pairwise()
        .Where([](const rx::Pair<ConstructionStatus>& change) {
            // Both ends of the change are checked, so a classroom that is already under
            // construction at the start does not set this off.
            return change.Previous == ConstructionStatus::NotConstructed &&
                   change.Current == ConstructionStatus::UnderConstruction;
        })
        .Take(1)
        .DelayFrame(1)
        .Subscribe([this] { Ask(); })
        .AddTo(_disposer);
}

void RateUsModel::Ask() {
    _savegame.HasSeenRateUsPanel = true;
    _openPanelService.OpenPanel<RateUsPanelView>();
}

}  // namespace homeroom
