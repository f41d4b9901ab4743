#pragma once

#include "game/areas/ids/area_item_id.h"
#include "game/areas/level/level_layout.h"
#include "ui/effects/blinking_effect.h"

namespace homeroom {

/// One item in the world. It shows nothing until it is given a level. Points are in the world unless they say
/// otherwise.
class UpgradeableItemView final : public IBlinkableView {
public:
    UpgradeableItemView(const scene::Node& parent, AreaId areaId, const ItemLayout& layout);

    AreaItemId ItemId() const { return _id; }
    const ItemLayout& Layout() const { return _layout; }
    /// A bus drives by moving this, so the camera can follow it.
    const scene::Node& Root() const { return _root; }
    /// Relative to the area.
    Vector3 Position() const { return _layout.FocusPoint(); }
    Vector3 FocusPoint() const;
    /// The picture for panels: "model:science-desk stage=2".
    std::string Picture(int level) const;
    const std::vector<Spot>& InteractionPoints() const { return _interactionPoints; }
    /// Where each piece stands. Piece n of an item that grows comes with level n + 1.
    std::vector<Vector3> Positions() const;
    /// The last level that brings a piece; 0 for an item that does not grow.
    int MaxCustomPreviewLevels() const;

    void SetVisible(bool visible) const { _root.SetActive(visible); }
    /// Level 0 is a see-through preview of level 1.
    void SetItemLevel(int level);
    void Clear();
    /// Marks where the piece of that level will stand.
    void CreateCustomPreview(int level);
    void ClearCustomPreview();
    /// Lays a pad under each piece that stands on the floor, or takes them away.
    void SetHighlighted(bool highlighted);

    std::vector<scene::Node> Renderers() const override { return {_stage}; }

private:
    AreaItemId _id;
    const ItemLayout& _layout;
    scene::Node _root;
    std::vector<Spot> _interactionPoints;
    scene::Node _stage;
    scene::Node _preview;
    scene::Node _pads;
};

}  // namespace homeroom
