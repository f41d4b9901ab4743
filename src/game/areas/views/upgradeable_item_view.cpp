/*
 * Shows one item through child nodes of its root: the stage of its level, a preview, and the pads
 * that highlight it. A null node means that nothing of that kind is shown, and each is removed
 * before it is replaced. SetItemLevel removes all three, so a highlight or a next-piece marker has
 * to be set again after it.
 */
#include "game/areas/views/upgradeable_item_view.h"

#include "game/areas/level/level_props.h"
#include "platform/scene/model.h"

namespace homeroom {
namespace {

constexpr float PreviewOpacity = 0.6F;
constexpr Color PreviewTint{0.55F, 0.8F, 1, 0.45F};
constexpr std::string_view NextPieceModel = "next-piece";
constexpr std::string_view PadModel = "selection-pad";
// Added to the whole width, not to each side: a piece 1 wide gets a pad scaled to 1.3.
constexpr float PadMargin = 0.3F;
constexpr float LowestWallItem = 0.3F;

/// Hides it too, since a destroyed node is drawn once more.
void Remove(scene::Node& node) {
    if (!node) return;
    node.SetActive(false);
    // Empties the member as well, so later checks such as the one for `_stage` in SetHighlighted
    // see that it is gone.
    std::exchange(node, {}).Destroy();
}

}  // namespace

UpgradeableItemView::UpgradeableItemView(const scene::Node& parent, AreaId areaId, const ItemLayout& layout)
    : _id(layout.Number, areaId), _layout(layout), _root(parent.AddChild("item-" + std::to_string(layout.Number))) {
    for (const Spot& point : layout.InteractionPoints()) {
        // Worked out once, so these points stay put when the root moves, while FocusPoint and
        // Positions follow it.
        _interactionPoints.push_back({_root.TransformPoint(point.Position), point.Yaw});
    }
}

Vector3 UpgradeableItemView::FocusPoint() const {
    return _root.TransformPoint(_layout.FocusPoint());
}

std::string UpgradeableItemView::Picture(int level) const {
    return "model:" + _layout.ModelAt(level);
}

std::vector<Vector3> UpgradeableItemView::Positions() const {
    std::vector<Vector3> positions;
    for (const Spot& piece : _layout.At) {
        positions.push_back(_root.TransformPoint(piece.Position));
    }
    return positions;
}

int UpgradeableItemView::MaxCustomPreviewLevels() const {
    return _layout.Grows ? static_cast<int>(_layout.At.size()) : 0;
}

void UpgradeableItemView::SetItemLevel(int level) {
    Clear();
    if (level > 0) {
        _stage = _root.AddChild("Stage");
        AddProp(_stage, _layout.LookAt(level));
        return;
    }
    _preview = _root.AddChild("Preview");
    _preview.SetOpacity(PreviewOpacity);
    _preview.SetTint(PreviewTint);
    AddProp(_preview, _layout.LookAt(level));
}

void UpgradeableItemView::Clear() {
    Remove(_stage);
    Remove(_preview);
    Remove(_pads);
}

void UpgradeableItemView::CreateCustomPreview(int level) {
    ClearCustomPreview();
    // Levels count from 1 here: level 3 takes index 2. `at` throws for level 0 and for levels past
    // the last piece.
    const Spot& piece = _layout.At.at(level - 1);
    _preview = _root.AddChild("NextPiece", NextPieceModel, piece.Position, piece.Yaw);
}

void UpgradeableItemView::ClearCustomPreview() {
    Remove(_preview);
}

void UpgradeableItemView::SetHighlighted(bool highlighted) {
    Remove(_pads);
    if (!highlighted) return;
    _pads = _root.AddChild("Pads");
    const auto pieces = (_stage ? _stage : _preview).Children();
    for (size_t i = 0; i < pieces.size(); ++i) {
        const scene::Box& bounds = pieces[i].Model()->Bounds;
        if (bounds.Min.y > LowestWallItem) continue;
        // Child i is taken to be the piece at spot i, so both must keep the same order.
        const Spot& spot = _layout.At.at(i);
        const Vector3 center = bounds.Center();
        const Vector3 size = bounds.Size() + PadMargin;
        // The center of the bounds is an offset within the model, so it is turned with the spot
        // before it is added. Without that, the pad of a turned, off-center piece would lie beside
        // it.
        _pads.AddChild("Pad", PadModel, spot.Position + spot.Rotation() * Vector3(center.x, 0, center.z), spot.Yaw)
            .SetLocalScale({size.x, 1, size.z});
    }
}

}  // namespace homeroom
