/*
 * Fills the teachers' room panel with an item per teacher, split between two containers, and
 * handles firing. A change of assignment rebuilds the whole list, through a subscription made
 * along with each item. Items, clicks and subscriptions share one lifecycle, which is reset before
 * each build.
 */
#include "game/areas/staff_panels/teachers_list_controller.h"

#include "core/views/view_pool.h"
#include "game/areas/staff_panels/teachers_room_panel_view.h"
#include "game/characters/staff/staff_persistence.h"
#include "ui/confirmation/confirmation_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

bool IsAssigned(const IStaffPersistence& teacher) {
    return teacher.AssignedArea().Value() != AreaGlossary::None;
}

}  // namespace

void TeachersListController::Build(const TeachersRoomPanelView& view) {
    Clear();
    int assignedCount = 0;
    for (const auto& teacher : _teachers.Elements()) {
        TeachersItemView& item = AddTeacher(view, *teacher);
        if (IsAssigned(*teacher)) {
            ++assignedCount;
        } else {
            // Overwritten on each pass, so it ends as the last unassigned teacher in stored order.
            _lastUnassigned = &item;
        }
    }
    // Fills the row up with empty places: were AssignedPlaces 4, three assigned teachers would get
    // one. At or above that number none is added.
    for (int place = assignedCount; place < TeachersItemView::AssignedPlaces; ++place) {
        _itemPool.Spawn(_itemLifecycle, view.AssignedContainer).SetIsEmpty(true);
    }
    // With nobody assigned the container is hidden, its empty places included.
    view.AssignedContainer.SetVisible(assignedCount > 0);
    view.UnassignedContainer.SetVisible(_lastUnassigned != nullptr);
    view.List.LayOutNow();
}

void TeachersListController::Clear() {
    _itemLifecycle.Reset();
    // Points at an item of the lifecycle just reset, so it must not be kept.
    _lastUnassigned = nullptr;
}

void TeachersListController::AnimateLastTeacher() {
    if (_lastUnassigned) _lastUnassigned->StaffCard.Punch();
}

TeachersItemView& TeachersListController::AddTeacher(const TeachersRoomPanelView& view,
                                                     const IStaffPersistence& teacher) {
    auto& item =
        _itemPool.Spawn(_itemLifecycle, IsAssigned(teacher) ? view.AssignedContainer : view.UnassignedContainer);
    item.SetIsEmpty(false);
    item.SetIsAssigned(IsAssigned(teacher));
    _cardFactory.Create(item.StaffCard, teacher, AreaGlossary::None, _itemLifecycle);
    item.FireButton.OnClickAsObservable()
        .Subscribe([this, id = teacher.Id()] { ConfirmFiring(id); })
        .AddTo(_itemLifecycle);
    // The callback refers to the view, so Clear has to run before the view goes away. The frame's
    // delay lets both halves of a swap land before the rebuild.
    teacher.AssignedArea().Changes().DelayFrame(1).Subscribe([this, &view] { Build(view); }).AddTo(_itemLifecycle);
    return item;
}

void TeachersListController::ConfirmFiring(Guid id) {
    // The action keeps the id, not the teacher, while the panel waits for an answer.
    _confirmationService.ShowConfirmationPanel({
        .DescriptionText = ScriptLocalization::AreYouSureFireTeacher(),
        .ConfirmationText = ScriptLocalization::FireExclamationMark(),
        .ConfirmationAction = [this, id] { _teachers.RemoveStaff(id); },
    });
}

}  // namespace homeroom
