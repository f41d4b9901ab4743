/*
 * Keeps the floor and walls chosen for one area, on top of its persistence record. The constructor
 * first replaces stored ids that cannot be used, so later readers start from a repaired choice.
 * Ownership comes from the shared component models, except that the area's defaults count as
 * bought. SelectDecoration writes to the persistence properties, and that write drives both
 * CanSelect and whoever watches the selection.
 */
#include "game/areas/decorations/decorated_area_model.h"

#include "core/logging/guard.h"
#include "core/logging/logger.h"
#include "game/areas/decorations/decoration_component_model.h"
#include "game/areas/decorations/decoration_persistence.h"
#include "game/areas/decorations/decoration_savegame.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

DecoratedAreaModel::DecoratedAreaModel(Deps deps, AreaId id, IDisposer& disposer)
    : Deps(deps),
      _disposer(disposer),
      _description(_descriptions.DecoratedAreaDescriptionById(id)),
      _persistence(_persistences.ByIdOrCreate(id)) {
    FallBackTo(_description.DefaultFloorId, DecorationType::Floor);
    FallBackTo(_description.DefaultWallsId, DecorationType::Wall);
}

AreaId DecoratedAreaModel::Id() const {
    return _persistence.Id;
}

rx::ReadOnlyProperty<bool> DecoratedAreaModel::CanBuy(DecorationComponentId componentId) {
    // A default is already owned here, so it is not for sale in this area even if its component
    // could be bought for another.
    if (_description.IsDefaultDecoration(componentId)) return rx::ReadOnlyProperty(false);
    return _components.ByIdOrCreate(componentId).CanBuy();
}

rx::ReadOnlyProperty<bool> DecoratedAreaModel::IsBought(DecorationComponentId componentId) {
    if (_description.IsDefaultDecoration(componentId)) return rx::ReadOnlyProperty(true);
    return _components.ByIdOrCreate(componentId).IsBought();
}

rx::ReadOnlyProperty<bool> DecoratedAreaModel::CanSelect(DecorationComponentId componentId) {
    // The combined property stays subscribed until _disposer ends. Without this cache each call
    // would add another, and SelectDecoration calls it too.
    if (const auto known = _canSelect.find(componentId); known != _canSelect.end()) return known->second;
    const auto canSelect = [componentId](bool isBought, DecorationComponentId walls, DecorationComponentId floor) {
        // With walls 7 and floor 3 chosen, a bought 5 can be selected; 7 and 3 cannot, nor can an
        // unbought 9.
        return isBought && componentId != walls && componentId != floor;
    };
    return _canSelect[componentId] = rx::CombineLatest(IsBought(componentId), SelectedWalls(), SelectedFloor())
                                         .Select(canSelect)
                                         .ToReadOnlyProperty(_disposer);
}

void DecoratedAreaModel::SelectDecoration(DecorationComponentId componentId) {
    const DecorationDto* decoration = _config.Find(componentId);
    // An id that the config does not know is ignored without a message.
    if (!decoration) return;
    if (!Guard::IsTrue(CanSelect(componentId).Value(), "CanSelect(componentId).Value", componentId)) return;
    // This makes CanSelect turn false for the new covering and true again for the one it replaces,
    // if that is bought.
    Selection(decoration->DecorationType).SetValue(componentId);
}

void DecoratedAreaModel::ForceNotifyDecoratedIds() {
    // The value stays the same; the point is to make the subscribers run once more.
    _persistence.Walls.SetValueAndForceNotify(_persistence.Walls.Value());
    _persistence.Floor.SetValueAndForceNotify(_persistence.Floor.Value());
}

rx::ReadOnlyProperty<DecorationComponentId> DecoratedAreaModel::SelectedDecoration(DecorationType type) const {
    return Selection(type);
}

const rx::Property<DecorationComponentId>& DecoratedAreaModel::Selection(DecorationType type) const {
    return type == DecorationType::Floor ? _persistence.Floor : _persistence.Walls;
}

void DecoratedAreaModel::FallBackTo(DecorationComponentId defaultId, DecorationType type) {
    const DecorationComponentId stored = Selection(type).Value();
    const DecorationDto* decoration = _config.Find(stored);
    // The type must match too: a wall covering stored as the floor is replaced by the default
    // floor.
    if (decoration && decoration->DecorationType == type) return;
    // The savegame's initial value just means that nothing was chosen yet, so it gets the default
    // without an error.
    if (stored.Value() != DecoratedAreaSavegame::DefaultComponent) {
        _logger.Error("There is no {0} covering {1}; {2} gets its default", type, stored, Id());
    }
    Selection(type).SetValue(defaultId);
}

}  // namespace homeroom
