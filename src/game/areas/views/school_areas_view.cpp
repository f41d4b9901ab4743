/*
 * Builds the level's scene under one node, first the scenery and then a view for each area of the
 * layout, and finds the areas by id. The two bounds queries build on each other: one filters an
 * area's bounds by type, the other narrows that result by side.
 */
#include "game/areas/views/school_areas_view.h"

#include "core/lifetime/disposer.h"
#include "game/areas/level/level_props.h"
#include "platform/scene/world.h"
#include "platform/text/format.h"

namespace homeroom {

SchoolAreasView::SchoolAreasView(Deps deps) : SceneView(AddTo(deps._world.Root().AddChild("School"), deps._disposer)) {
    AddProps(Root().AddChild("Scenery"), deps._layout.Scenery);
    for (const AreaLayout& area : deps._layout.Areas) {
        _areas.emplace_back(Root(), area);
    }
}

AreaView& SchoolAreasView::GetAreaView(AreaId id) {
    // Casting const away is allowed, since this overload runs on a non-const object that owns the
    // views.
    return const_cast<AreaView&>(std::as_const(*this).GetAreaView(id));
}

const AreaView& SchoolAreasView::GetAreaView(AreaId id) const {
    const auto view = std::ranges::find(_areas, id, &AreaView::Id);
    if (view == _areas.end()) {
        throw ArgumentOutOfRangeException(text::Format("AreaId {0} is missing at SchoolAreasView.", id));
    }
    return *view;
}

std::vector<AreaBounds> SchoolAreasView::AreaBoundsForSubAreaType(AreaId id, SubAreaType type) const {
    // `auto` makes a copy, so erasing leaves the view's own bounds whole.
    auto rects = GetAreaView(id).AreaBounds();
    std::erase_if(rects, [&](const AreaBounds& rect) { return rect.SubAreaType != type; });
    return rects;
}

std::vector<AreaBounds> SchoolAreasView::AreaBoundsForPositionXAndSubAreaType(AreaId id, float positionX,
                                                                              SubAreaType type) const {
    auto rects = AreaBoundsForSubAreaType(id, type);
    // With positionX -2, a rect at x -1.5 stays and one at x 0 goes.
    std::erase_if(rects, [&](const AreaBounds& rect) { return (rect.Position.x < 0) != (positionX < 0); });
    return rects;
}

}  // namespace homeroom
