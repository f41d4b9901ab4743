/*
 * Routes the panels' questions about coverings to one of two models. What depends on the area goes
 * to the area's model, and price, premium status and purchase go to the covering's own. Both
 * repositories create a missing model on demand, so even a plain query can bring one into being.
 */
#include "game/areas/decorations/decorated_area_facade.h"

#include "game/areas/decorations/decorated_area_model.h"
#include "game/areas/decorations/decoration_component_model.h"

namespace homeroom {

rx::ReadOnlyProperty<bool> DecoratedAreaFacade::CanBuy(AreaId area, DecorationComponentId id) {
    return _areas.ByIdOrCreate(area).CanBuy(id);
}

// No area is involved: a covering bought from one area's panel counts as bought in the others that
// offer it.
void DecoratedAreaFacade::Buy(DecorationComponentId id) {
    _components.ByIdOrCreate(id).Buy();
}

rx::ReadOnlyProperty<bool> DecoratedAreaFacade::IsBought(AreaId area, DecorationComponentId id) {
    return _areas.ByIdOrCreate(area).IsBought(id);
}

double DecoratedAreaFacade::Price(DecorationComponentId id) {
    return _components.ByIdOrCreate(id).Price();
}

bool DecoratedAreaFacade::IsPremium(DecorationComponentId id) {
    return _components.ByIdOrCreate(id).IsPremium();
}

rx::ReadOnlyProperty<bool> DecoratedAreaFacade::CanSelect(AreaId area, DecorationComponentId id) {
    return _areas.ByIdOrCreate(area).CanSelect(id);
}

void DecoratedAreaFacade::SelectDecoration(AreaId area, DecorationComponentId id) {
    _areas.ByIdOrCreate(area).SelectDecoration(id);
}

rx::ReadOnlyProperty<DecorationComponentId> DecoratedAreaFacade::SelectedDecoration(AreaId area, DecorationType type) {
    return _areas.ByIdOrCreate(area).SelectedDecoration(type);
}

void DecoratedAreaFacade::ForceNotify(AreaId area) {
    _areas.ByIdOrCreate(area).ForceNotifyDecoratedIds();
}

}  // namespace homeroom
