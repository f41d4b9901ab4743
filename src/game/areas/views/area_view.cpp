/*
 * Builds the scene of one area from its layout and answers where things in it stand. The
 * constructor hangs the building and the site side by side under one root, and SetBuilt switches
 * them as opposites, so IsBuilt needs no flag of its own. Items, floor and walls hang under the
 * building and so vanish with it. The layout is held by reference and must outlive the view.
 */
#include "game/areas/views/area_view.h"

#include "game/areas/level/level_geometry.h"
#include "game/areas/level/level_props.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

constexpr std::string_view BareFloor = "floor-unbuilt";
constexpr std::string_view BareWalls = "walls-unbuilt";

}  // namespace

AreaView::AreaView(const scene::Node& parent, const AreaLayout& layout)
    : _layout(layout),
      _root(parent.AddChild(layout.Id.ToString(), {}, layout.Position)),
      _building(_root.AddChild("Building")),
      _site(_root.AddChild("Site")) {
    AddProps(_building, level_geometry::Masonry(layout));
    AddProps(_building, layout.Props);
    Decorate(DecorationType::Floor, BareFloor);
    Decorate(DecorationType::Wall, BareWalls);
    if (layout.Construction) AddProps(_site, layout.Construction->Site);
    SetBuilt(true);

    for (const ItemLayout& item : layout.Items) {
        _items.emplace_back(_building, layout.Id, item);
    }
    // What lies behind the area takes a tap only where nothing of it is drawn.
    _root.SetModelsTakeTaps(true);
    // The boxes go to the root in its own space, so the area's position is not added here, unlike
    // in AddBounds. Only the upper corner is raised by the tap height.
    for (const GroundRect& box : layout.TapBoxes) {
        _root.AddTapBox({box.Min, box.Max + Vector3(0, layout.TapHeight, 0)});
    }
    for (const GroundRect& rect : layout.Walkable) {
        AddBounds(rect, SubAreaType::Default);
    }
    // The first staff place gets StaffArea, the second the enumerator value after it, and so on.
    // The order of the places in the layout therefore has to match the order of the enumerators.
    for (int place = static_cast<int>(SubAreaType::StaffArea); const GroundRect& rect : layout.StaffPlaces) {
        AddBounds(rect, static_cast<SubAreaType>(place++));
    }
}

std::optional<Vector3> AreaView::StaffMissingAnchor() const {
    if (!_layout.Construction || !_layout.Construction->StaffMissingAnchor) return std::nullopt;
    return Position() + *_layout.Construction->StaffMissingAnchor;
}

std::vector<Vector3> AreaView::SmokePuffList() const {
    std::vector<Vector3> puffs;
    if (!_layout.Construction) return puffs;
    for (const Spot& puff : _layout.Construction->SmokePuffs) {
        puffs.push_back(Position() + puff.Position);
    }
    return puffs;
}

const UpgradeableItemView& AreaView::ItemView(AreaItemId id) const {
    const auto item = std::ranges::find(_items, id, &UpgradeableItemView::ItemId);
    if (item == _items.end()) throw ArgumentOutOfRangeException(text::Format("no upgradeableItem found for {0}", id));
    return *item;
}

Vector3 AreaView::GetItemFocusPoint(AreaItemId id, int level) const {
    const UpgradeableItemView& item = ItemView(id);
    if (!item.Layout().Grows) return item.FocusPoint();
    // Index `level` is the piece that comes with level + 1. With four pieces, level 2 gives index
    // 2, the third piece, while level 4 and above stay at index 3, the last one.
    return item.Positions()[std::clamp(level, 0, item.MaxCustomPreviewLevels() - 1)];
}

Vector3 AreaView::GetInteractionPointPosition(AreaItemId id, int index) const {
    return ItemView(id).InteractionPoints().at(index).Position;
}

Quaternion AreaView::GetInteractionPointRotation(AreaItemId id, int index) const {
    return ItemView(id).InteractionPoints().at(index).Rotation();
}

void AreaView::SetBuilt(bool built) const {
    _building.SetActive(built);
    _site.SetActive(!built);
}

void AreaView::Decorate(DecorationType type, std::string_view material) {
    const bool isFloor = type == DecorationType::Floor;
    scene::Node& covering = isFloor ? _floor : _walls;
    // Empty on the first call for each type, which the constructor makes.
    if (covering) {
        covering.SetActive(false);
        covering.Destroy();
    }
    covering = _building.AddChild(std::string(material));
    AddProps(covering, isFloor ? level_geometry::FloorCovering(_layout, material)
                               : level_geometry::WallCovering(_layout, material));
}

void AreaView::AddBounds(const GroundRect& rect, SubAreaType type) {
    // The corners become world points, but the center stays relative to the area. SchoolAreasView
    // tells left from right by the sign of its x.
    _bounds.push_back({{Position() + rect.Min, Position() + rect.Max}, rect.Center(), type});
}

}  // namespace homeroom
