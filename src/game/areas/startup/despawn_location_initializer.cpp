/*
 * Registers each despawn area as an interactable one in the first step and leaves the later steps
 * at the interface's empty defaults.
 */
#include "game/areas/startup/despawn_location_initializer.h"

#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/startup/areas_model.h"

namespace homeroom {

bool DespawnLocationInitializer::CanHandle(AreaId id) const {
    return Contains(_areas.DespawnLocations(), id);
}

void DespawnLocationInitializer::InitializePreConstructed(AreaId id, DelayedTasks&) {
    _interactableAreas.Create(id, AreaType::Despawn);
}

AreaDetails DespawnLocationInitializer::GetDetails(AreaId id) const {
    // The id goes into the message to show which area was asked for its texts.
    throw InvalidOperationException("DespawnLocationInitializer:" + id.ToString());
}

}  // namespace homeroom
