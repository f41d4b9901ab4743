/*
 * Ends a step by either of two routes, the awaited trigger or the loss of the arrow's target, and
 * both lead to Finish. The arrow has a scope of its own within that of the step, so that it can go
 * before the step completes.
 */
#include "game/tutorials/steps/arrow_steps.h"

#include "core/lifetime/disposer.h"
#include "game/areas/views/school_areas_view.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

void AbstractArrowTutorialStep::PointUntil(ArrowTarget target, const rx::Observable<>& trigger,
                                           IDisposer& stepDisposer) {
    // Has to exist before the arrow is created in it, and before Finish can reset it.
    _pointing.emplace(stepDisposer);
    _pointerFactory.Create(std::move(target), [this] { Finish(); }, *_pointing);
    trigger.Subscribe([this] { Finish(); }).AddTo(stepDisposer);
}

void AbstractArrowTutorialStep::HoldStill(const widgets::ScrollView& list, IDisposer& stepDisposer) {
    list.Set("scrollable", false);
    // Holds a copy of the list, because it runs long after the caller has returned.
    OnDisposal(stepDisposer, [list] { list.Set("scrollable", true); });
}

// The arrow goes at once, so that the blocker is back before a second tap can land.
void AbstractArrowTutorialStep::Finish() {
    _pointing->Reset();
    Complete();
}

void WorldTutorialArrowUntilTriggerStep::Start(IDisposer& stepDisposer) {
    const AreaView& area = _areas.GetAreaView(_area);
    PointUntil({.Place = area.ButtonAnchor()}, area.OnClickAsObservable(), stepDisposer);
}

void ClosePanelWithArrowTutorialStep::Start(IDisposer& stepDisposer) {
    const auto open = std::ranges::find(_panels.OpenPanelViews(), _panel, &IPanelView::Type);
    if (open == _panels.OpenPanelViews().end()) return Complete();
    const auto& view = dynamic_cast<const PanelView&>(**open);
    PointUntil({_panel, view.CloseButtonTutorialArrowPositionProvider()}, view.OnCloseButton(), stepDisposer);
}

}  // namespace homeroom
