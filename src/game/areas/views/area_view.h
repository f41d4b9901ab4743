#pragma once

#include <deque>

#include "game/areas/decorations/decoration_type.h"
#include "game/areas/views/area_bounds.h"
#include "game/areas/views/upgradeable_item_view.h"
#include "ui/buttons/button.h"

namespace homeroom {

/// One area in the world: its building or its building site, its items and its anchors. Scripts tap it by its id.
/// It starts built, with bare floor and walls. Points are in the world.
class AreaView final : public ITutorialButton {
public:
    AreaView(const scene::Node& parent, const AreaLayout& layout);
    AreaView(const AreaView&) = delete;
    AreaView& operator=(const AreaView&) = delete;

    AreaId Id() const { return _layout.Id; }
    const AreaLayout& Layout() const { return _layout; }
    Vector3 Position() const { return _layout.Position; }
    const std::vector<homeroom::AreaBounds>& AreaBounds() const { return _bounds; }
    /// Taps on the area, built or not: on what it draws, and on the boxes of its layout.
    rx::Observable<> OnClickAsObservable() const override { return _root.OnTap(); }
    /// As if the player had tapped the area: for what floats over it and belongs to it.
    void Tap() const { _root.Tap(); }

    /// Where the build button floats and tutorial arrows point.
    Vector3 ButtonAnchor() const { return Position() + _layout.ButtonAnchor; }
    /// Where the camera looks while the area's panel shows no item.
    Vector3 OverviewPosition() const { return Position() + _layout.OverviewFocus; }
    /// Where the mark floats while a built classroom has no teacher.
    std::optional<Vector3> StaffMissingAnchor() const;
    std::vector<Vector3> SmokePuffList() const;

    std::deque<UpgradeableItemView>& UpgradeableItems() { return _items; }
    const std::deque<UpgradeableItemView>& UpgradeableItems() const { return _items; }
    /// These throw `ArgumentOutOfRangeException` for an item that the area does not have.
    const UpgradeableItemView& ItemView(AreaItemId id) const;
    /// For an item that grows, the piece that the level after `level` brings.
    Vector3 GetItemFocusPoint(AreaItemId id, int level) const;
    Vector3 GetInteractionPointPosition(AreaItemId id, int index) const;
    Quaternion GetInteractionPointRotation(AreaItemId id, int index) const;

    bool IsBuilt() const { return _building.IsActiveSelf(); }
    /// Shows the building, or the site in its place.
    void SetBuilt(bool built) const;
    /// `material` is a covering's model.
    void Decorate(DecorationType type, std::string_view material);

    const std::string& DebugString() const { return _debugString; }
    void SetDebugString(std::string text) { _debugString = std::move(text); }

private:
    void AddBounds(const GroundRect& rect, SubAreaType type);

    const AreaLayout& _layout;
    scene::Node _root;
    scene::Node _building;
    scene::Node _site;
    scene::Node _floor;
    scene::Node _walls;
    std::vector<homeroom::AreaBounds> _bounds;
    std::deque<UpgradeableItemView> _items;
    std::string _debugString;
};

}  // namespace homeroom
