/*
 * Picks the control of a staff panel that the player has to tap next, and hands it to PointUntil
 * together with the event that ends the step. Where there is nothing to do, as when nobody can be
 * hired or the list of candidates is empty, the step completes at once so that the tutorial goes
 * on. The two steps that work in a list also lock its scrolling for as long as they last.
 */
#include "game/tutorials/staff/staff_steps.h"

#include "extensions/reactive_extensions.h"
#include "game/areas/staff_panels/facility_staff_tab_controller.h"
#include "game/areas/staff_panels/teachers_room_panel_view.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_controller.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_model.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_view.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

void TeachersRoomTutorialArrowStep::Start(IDisposer& stepDisposer) {
    const TeachersRoomPanelView& view = _panel.View();
    if (_type == TeachersRoomArrowType::Close) {
        return PointUntil({view.Type(), view.CloseButtonTutorialArrowPositionProvider()}, view.OnCloseButton(),
                          stepDisposer);
    }
    // Read once, at the start: a hire that becomes possible later doesn't bring this step back.
    if (!_hiring.CanHire().Value()) return Complete();
    const ReactiveButton& button = view.NormalHiringView.BuyButton;
    PointUntil({view.Type(), button}, button.OnClickAsObservable(), stepDisposer);
}

void ShowTutorialArrowOnAssignButtonTutorialStep::StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) {
    const ReactiveButton& button = view.StaffTabView.ReplaceButton;
    PointUntil({view.Type(), button}, button.OnClickAsObservable(), stepDisposer);
}

void ShowTutorialArrowOnAssignButton2TutorialStep::StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) {
    const widgets::ScrollView& candidates = view.StaffTabView.StaffContent;
    if (!candidates.IsShown() || candidates.Children().empty()) return Complete();

    // The step ends on the assignment itself and not on a tap. Any teacher who is given this
    // classroom will do, even if it isn't the one that the arrow points at.
    const auto assignment = ObserveEntries(_teachers.Elements())
                                .SelectMany([](const auto& teacher) { return teacher->AssignedArea().Changes(); })
                                .Where([this](AreaId area) { return area == _classroom; });
    const widgets::Item suited = _anchors.GetAssignStaffArrowPositionProvider();
    // Has to bring the row into view before the list is locked, as the player can't scroll to it
    // afterwards.
    candidates.ScrollTo(suited.Parent());
    HoldStill(candidates, stepDisposer);
    PointUntil({view.Type(), suited}, assignment.DelayFrame(1).AsUnit(), stepDisposer);
}

void ShowTutorialArrowOnJanitorTutorialStep::StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) {
    // The player may have another tab open, so Staff is made active before the arrow is aimed at a
    // button there.
    _panelModel.SetActiveTab(UpgradeableAreaTabType::Staff);
    const ReactiveButton& button = _janitorsTab.GetJanitorArrowPositionProvider();
    HoldStill(view.JanitorsTabView, stepDisposer);
    PointUntil({view.Type(), button}, button.OnClickAsObservable(), stepDisposer);
}

}  // namespace homeroom
