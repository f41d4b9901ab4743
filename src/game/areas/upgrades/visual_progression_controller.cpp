/*
 * Keeps the view of one item in step with its level and plays smoke when the level changes. Level,
 * selection and panel state are combined, so that the preview of the next level shows only while
 * the item is selected and the panel is open.
 */
#include "game/areas/upgrades/visual_progression_controller.h"

#include "core/lifetime/disposer.h"
#include "game/areas/upgrades/upgradeable_area_item_model.h"
#include "game/areas/views/upgradeable_item_view.h"
#include "ui/effects/smoke_particle_effect.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {

class UpgradeableAreaPanelView;

VisualProgressionController::VisualProgressionController(Deps deps, UpgradeableItemView& view,
                                                         const IUpgradeableAreaItemModel& item, IDisposer& disposer)
    : Deps(deps), _view(view) {
    OnDisposal(disposer, [this] { _view.Clear(); });
    item.CurrentLevel().Subscribe([this](int level) { _view.SetItemLevel(level); }).AddTo(disposer);
    item.CurrentLevel().Changes().Subscribe([this](int level) { PlayUpgradeAnimation(level); }).AddTo(disposer);
    rx::CombineLatest(item.CurrentLevel(), item.IsUpgradeSelected(),
                      _panels.IsPanelOpenedAsObservable<UpgradeableAreaPanelView>())
        .Subscribe([this](int level, bool isSelected, bool isOpen) { ShowPreviews(level, isSelected && isOpen); })
        .AddTo(disposer);
    _blinkingFactory.Create(view, item.IsUpgradeSelected(), disposer);
}

void VisualProgressionController::PlayUpgradeAnimation(int level) {
    const auto pieces = _view.Positions();
    // Up to the custom maximum, only the new piece smokes, level 3 at index 2; beyond it, every
    // piece does. The level has to be at least 1 here.
    const bool bringsAPiece = level <= _view.MaxCustomPreviewLevels();
    if (bringsAPiece) return _smoke.PlayEffect(pieces.at(level - 1));
    for (const Vector3 piece : pieces) {
        _smoke.PlayEffect(piece);
    }
}

void VisualProgressionController::ShowPreviews(int level, bool isLookedAt) {
    _view.SetVisible(level > 0 || isLookedAt);
    _view.SetHighlighted(isLookedAt);
    // An item not yet bought is visible only while looked at, and gets no custom preview.
    if (level == 0) return;
    // With 4 custom levels, level 3 previews level 4, and level 4 clears the preview.
    if (isLookedAt && level < _view.MaxCustomPreviewLevels()) {
        _view.CreateCustomPreview(level + 1);
    } else {
        _view.ClearCustomPreview();
    }
}

}  // namespace homeroom
