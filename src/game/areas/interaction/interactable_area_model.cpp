/*
 * Registers areas and looks them up by id, in a map whose elements stay put, so a returned
 * reference survives later registrations.
 */
#include "game/areas/interaction/interactable_area_model.h"

#include "core/logging/guard.h"

namespace homeroom {

IInteractableAreaModel& InteractableAreaModelPool::InteractableAreaById(AreaId id) {
    const auto model = _models.find(id);
    if (!Guard::IsTrue(model != _models.end(), "IInteractableAreaModel with id not registered.", id)) {
        throw InvalidOperationException(text::Format("{0} is no interactable area", id));
    }
    return model->second;
}

IInteractableAreaModel& InteractableAreaModelPool::Create(AreaId id, AreaType type) {
    // For a duplicate id `try_emplace` changes nothing, so the reference below would be to the
    // model registered first.
    const auto [model, isNew] = _models.try_emplace(id, id, type, _disposer);
    Guard::IsTrue(isNew, "IInteractableAreaModel with id already registered.", id);
    return model->second;
}

}  // namespace homeroom
