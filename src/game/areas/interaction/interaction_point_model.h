/*
 * Describes a point that one character at a time can hold. The unlock state and the duration come
 * in through the settings as observable properties, and the model adds the occupant. A character
 * takes the point with `Occupy` and gives it back with `Release`, which changes `IsInteractable`
 * for everyone who watches it.
 */
#pragma once

#include "game/areas/ids/area_item_id.h"
#include "platform/base/guid.h"
#include "platform/rx/property.h"

namespace homeroom {

/// Whether a character stands or sits at its point.
enum class InteractionPointAnimationType { Idle = 0, Seating = 1 };

/// A place at an item for one character. It lasts as long as the level.
class IInteractionPointModel {
public:
    virtual ~IInteractionPointModel() = default;

    virtual AreaItemId ItemId() const = 0;
    virtual int PointIndex() const = 0;
    /// Unlocked and free.
    virtual rx::ReadOnlyProperty<bool> IsInteractable() const = 0;
    virtual rx::ReadOnlyProperty<bool> IsUnlocked() const = 0;
    virtual rx::ReadOnlyProperty<double> InteractDurationSeconds() const = 0;
    /// The empty id while it is free.
    virtual Guid OccupyingCharacter() const = 0;
    // Expects a free point: a second call without a `Release` in between fails the guard.
    virtual void Occupy(Guid id) = 0;
    // Expects the id that was passed to `Occupy`.
    virtual void Release(Guid id) = 0;
};

struct InteractionPointSettings {
    AreaItemId ItemId;
    int PointIndex = 0;
    // Settings that leave this out describe a point that is unlocked from the start.
    rx::ReadOnlyProperty<bool> IsUnlocked{true};
    rx::ReadOnlyProperty<double> InteractDurationSeconds{0.0};
};

class InteractionPointModel final : public IInteractionPointModel {
public:
    InteractionPointModel(InteractionPointSettings settings, IDisposer& disposer);

    AreaItemId ItemId() const override { return _settings.ItemId; }
    int PointIndex() const override { return _settings.PointIndex; }
    rx::ReadOnlyProperty<bool> IsInteractable() const override { return _isInteractable; }
    rx::ReadOnlyProperty<bool> IsUnlocked() const override { return _settings.IsUnlocked; }
    rx::ReadOnlyProperty<double> InteractDurationSeconds() const override { return _settings.InteractDurationSeconds; }
    Guid OccupyingCharacter() const override { return _occupyingCharacter; }
    void Occupy(Guid id) override;
    void Release(Guid id) override;

private:
    InteractionPointSettings _settings;
    Guid _occupyingCharacter;
    // Says the same as `_occupyingCharacter`, but in a form that can be observed, so the two must
    // change together.
    rx::Property<bool> _isOccupied;
    // Must stay below `_settings` and `_isOccupied`: members are initialized in the order of
    // declaration, and this one is combined from both.
    rx::ReadOnlyProperty<bool> _isInteractable;
};

}  // namespace homeroom
