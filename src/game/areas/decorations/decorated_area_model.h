/*
 * Declares the model of one area's coverings, the repository that holds such models by area id,
 * and the implementation backed by persistence. Callers ask CanBuy, IsBought and CanSelect by
 * component id and get properties that follow later purchases and selections. The chosen ids live
 * in the persistence record, not in the model, which adds the rules for defaults and for what may
 * be selected.
 */
#pragma once

#include <map>

#include "game/areas/decorations/decoration_type.h"
#include "game/areas/ids/area_id.h"
#include "game/areas/ids/decoration_component_id.h"
#include "platform/rx/property.h"
#include "repositories/repository.h"

namespace homeroom {

class IDecoratedAreaPersistenceRepository;
class IDecorationComponentModelRepository;
class IMVPLogger;
struct DecoratedAreaDescription;
struct DecoratedAreaPersistence;
struct DecorationsConfig;
struct SchoolAreasConfig;

/// The floor and the walls of one area. Its own defaults always count as bought.
class IDecoratedAreaModel {
public:
    virtual ~IDecoratedAreaModel() = default;

    virtual AreaId Id() const = 0;
    virtual rx::ReadOnlyProperty<bool> CanBuy(DecorationComponentId componentId) = 0;
    virtual rx::ReadOnlyProperty<bool> IsBought(DecorationComponentId componentId) = 0;
    /// Bought, and not what the area shows already.
    virtual rx::ReadOnlyProperty<bool> CanSelect(DecorationComponentId componentId) = 0;
    // Checks CanSelect itself, so a covering that is not bought, or is already shown, leaves the
    // choice as it was.
    virtual void SelectDecoration(DecorationComponentId componentId) = 0;
    /// Puts the chosen coverings back, after something else was shown in their place.
    virtual void ForceNotifyDecoratedIds() = 0;
    // One property per type, so a subscriber to the walls hears nothing of a new floor.
    virtual rx::ReadOnlyProperty<DecorationComponentId> SelectedDecoration(DecorationType type) const = 0;

    rx::ReadOnlyProperty<DecorationComponentId> SelectedWalls() const {
        return SelectedDecoration(DecorationType::Wall);
    }
    rx::ReadOnlyProperty<DecorationComponentId> SelectedFloor() const {
        return SelectedDecoration(DecorationType::Floor);
    }
};

/// An area shows its coverings from the moment it has a model here.
class IDecoratedAreaModelRepository : public ILazyRepository<AreaId, IDecoratedAreaModel> {};

struct DecoratedAreaModelDeps {
    const SchoolAreasConfig& _descriptions;
    const DecorationsConfig& _config;
    IDecoratedAreaPersistenceRepository& _persistences;
    IDecorationComponentModelRepository& _components;
    IMVPLogger& _logger;
};

class DecoratedAreaModel final : public IDecoratedAreaModel, private DecoratedAreaModelDeps {
public:
    using Deps = DecoratedAreaModelDeps;
    // May write to the persistence record, since unusable stored ids are replaced here.
    DecoratedAreaModel(Deps deps, AreaId id, IDisposer& disposer);

    AreaId Id() const override;
    rx::ReadOnlyProperty<bool> CanBuy(DecorationComponentId componentId) override;
    rx::ReadOnlyProperty<bool> IsBought(DecorationComponentId componentId) override;
    rx::ReadOnlyProperty<bool> CanSelect(DecorationComponentId componentId) override;
    void SelectDecoration(DecorationComponentId componentId) override;
    void ForceNotifyDecoratedIds() override;
    rx::ReadOnlyProperty<DecorationComponentId> SelectedDecoration(DecorationType type) const override;

private:
    // Gives the stored property itself, which can be written to even through this const reference;
    // outsiders get the read-only form from SelectedDecoration.
    const rx::Property<DecorationComponentId>& Selection(DecorationType type) const;
    // Leaves the stored id alone if the config knows it as a covering of the given type, and
    // writes defaultId otherwise.
    void FallBackTo(DecorationComponentId defaultId, DecorationType type);

    // Ends the subscriptions behind the properties in _canSelect.
    IDisposer& _disposer;
    const DecoratedAreaDescription& _description;
    // Shared with the persistence repository, so a change made here is a change to the area's
    // record.
    DecoratedAreaPersistence& _persistence;
    // Filled on demand by CanSelect, one entry per covering asked about, and not emptied while the
    // model lives.
    std::map<DecorationComponentId, rx::ReadOnlyProperty<bool>> _canSelect;
};

}  // namespace homeroom
