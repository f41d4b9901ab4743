/*
 * Records who holds a point and derives from this and the unlock state whether it can be used.
 */
#include "game/areas/interaction/interaction_point_model.h"

#include "core/logging/guard.h"

namespace homeroom {

InteractionPointModel::InteractionPointModel(InteractionPointSettings settings, IDisposer& disposer)
    : _settings(std::move(settings)),
      _isInteractable(rx::CombineLatest(_settings.IsUnlocked, _isOccupied)
                          .Select([](bool unlocked, bool occupied) { return unlocked && !occupied; })
                          .ToReadOnlyProperty(disposer)) {}

void InteractionPointModel::Occupy(Guid id) {
    Guard::IsTrue(_occupyingCharacter == Guid::Empty(), "OccupyingCharacter == Guid.Empty");
    // The id changes before the flag, here and in `Release`, so whoever reacts to the flag already
    // reads the new occupant.
    _occupyingCharacter = id;
    _isOccupied.SetValue(true);
}

void InteractionPointModel::Release(Guid id) {
    // Only the character that took the point may give it back.
    Guard::IsTrue(_occupyingCharacter == id, "OccupyingCharacter == id");
    _occupyingCharacter = Guid::Empty();
    _isOccupied.SetValue(false);
}

}  // namespace homeroom
