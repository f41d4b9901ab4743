/*
 * Declares the single entry point through which panels read and change coverings, and its
 * implementation over the two model repositories. Answers that can change while a panel is open
 * come as properties to subscribe to, while price and premium status are plain values. A purchase
 * and a selection are separate calls, and the purchase has to come first.
 */
#pragma once

#include "game/areas/decorations/decoration_type.h"
#include "game/areas/ids/area_id.h"
#include "game/areas/ids/decoration_component_id.h"
#include "platform/rx/property.h"

namespace homeroom {

class IDecoratedAreaModelRepository;
class IDecorationComponentModelRepository;

/// All that the panels need of coverings, by area and component id.
class IDecoratedAreaFacade {
public:
    virtual ~IDecoratedAreaFacade() = default;

    // False for the area's own defaults, whatever the player can afford.
    virtual rx::ReadOnlyProperty<bool> CanBuy(AreaId area, DecorationComponentId id) = 0;
    virtual void Buy(DecorationComponentId id) = 0;
    // True from the start for the area's own defaults.
    virtual rx::ReadOnlyProperty<bool> IsBought(AreaId area, DecorationComponentId id) = 0;
    virtual double Price(DecorationComponentId id) = 0;
    virtual bool IsPremium(DecorationComponentId id) = 0;
    virtual rx::ReadOnlyProperty<bool> CanSelect(AreaId area, DecorationComponentId id) = 0;
    // Has no effect unless CanSelect holds for the covering at that moment.
    virtual void SelectDecoration(AreaId area, DecorationComponentId id) = 0;
    virtual rx::ReadOnlyProperty<DecorationComponentId> SelectedDecoration(AreaId area, DecorationType type) = 0;
    // Announces the area's current floor and walls again without changing them, which is how a
    // preview is taken back.
    virtual void ForceNotify(AreaId area) = 0;
};

struct DecoratedAreaFacadeDeps {
    IDecoratedAreaModelRepository& _areas;
    IDecorationComponentModelRepository& _components;
};

class DecoratedAreaFacade final : public IDecoratedAreaFacade, private DecoratedAreaFacadeDeps {
public:
    using Deps = DecoratedAreaFacadeDeps;
    explicit DecoratedAreaFacade(Deps deps) : Deps(deps) {}

    rx::ReadOnlyProperty<bool> CanBuy(AreaId area, DecorationComponentId id) override;
    void Buy(DecorationComponentId id) override;
    rx::ReadOnlyProperty<bool> IsBought(AreaId area, DecorationComponentId id) override;
    double Price(DecorationComponentId id) override;
    bool IsPremium(DecorationComponentId id) override;
    rx::ReadOnlyProperty<bool> CanSelect(AreaId area, DecorationComponentId id) override;
    void SelectDecoration(AreaId area, DecorationComponentId id) override;
    rx::ReadOnlyProperty<DecorationComponentId> SelectedDecoration(AreaId area, DecorationType type) override;
    void ForceNotify(AreaId area) override;
};

}  // namespace homeroom
