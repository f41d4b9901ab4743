/*
 * Wires one candidate entry for a classroom: it fills the card, picks the button's look and reacts
 * to clicks. A teacher without a classroom is assigned on the click, while one who teaches
 * elsewhere goes through a confirmation panel that pictures both teachers, and the swap happens in
 * its confirm action. The controller only writes to the assignments model and leaves the redrawing
 * to whoever watches the teachers.
 */
#include "game/areas/staff_panels/staff_assignment_item_controller.h"

#include "core/views/view_pool.h"
#include "game/areas/staff_panels/staff_tab_view.h"
#include "game/characters/staff/staff_area_assignments_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/schools/school_areas_config.h"
#include "platform/text/format.h"
#include "ui/banner/text_banner_service.h"
#include "ui/confirmation/confirmation_service.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_management_service.h"
#include "ui/sprites/hud_sprite_config.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {

class ConfirmationView;

StaffAssignmentItemController::StaffAssignmentItemController(Deps deps, StaffAssignmentItemView& view,
                                                             const IStaffPersistence& teacher, AreaId area,
                                                             IDisposer& disposer)
    : Deps(deps), _teacherId(teacher.Id()), _area(area), _confirmationLifecycle(disposer) {
    // Read once: the button's text, colour and click path all rest on this value, so an entry has
    // to be made again when the teacher's assignment changes.
    const bool isAssigned = teacher.AssignedArea().Value() != AreaGlossary::None;
    // A relocation is a swap: it must not leave the other classroom without a teacher.
    view.ActionButton.SetInteractable(!isAssigned || _teachers.ByAssignedArea(area));
    view.SetActionButtonText(isAssigned ? ScriptLocalization::RelocateStaff() : ScriptLocalization::AssignStaff());
    view.SetActionButtonSprite(
        _spriteService.GetButtonSprite(isAssigned ? ButtonColorsType::Yellow : ButtonColorsType::Green));
    _cardFactory.Create(view.StaffCard, teacher, area, disposer);

    view.ActionButton.OnClickAsObservable()
        .Subscribe([this, isAssigned] { isAssigned ? ConfirmRelocation() : _assignments.Assign(_teacherId, _area); })
        .AddTo(disposer);
    // Reached only for a teacher who has a classroom while this area has nobody to send back in
    // exchange.
    view.ActionButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(ScriptLocalization::YouCantRelocate()); })
        .AddTo(disposer);
}

void StaffAssignmentItemController::ConfirmRelocation() {
    // Drops the pictures and the close subscription of an earlier confirmation before new ones are
    // tied to the lifecycle.
    _confirmationLifecycle.Reset();
    const IStaffPersistence& teacher = _teachers.ById(_teacherId);
    const std::string classroom = _areasConfig.AreaDescriptionById(teacher.AssignedArea().Value()).Name();
    // The confirm action captures the model, the id and the area instead of this, so it does not
    // need the controller to be alive when it runs.
    _confirmationService.ShowConfirmationPanel({
        .DescriptionText = text::Format(ScriptLocalization::TeacherAssignedToClassAreYouSure(), classroom),
        .ConfirmationText = ScriptLocalization::RelocateStaff(),
        .ConfirmationAction = [&assignments = _assignments, id = _teacherId,
                               area = _area] { assignments.Replace(id, area); },
        .HeaderText = ScriptLocalization::RelocateTeacher(),
        .ExtraContent = CreateRelocationPicture(teacher),
    });
    ForPanel<ConfirmationView>(_panelManagementService.PanelClosed())
        .Subscribe([this] { _confirmationLifecycle.Reset(); })
        .AddTo(_confirmationLifecycle);
}

widgets::Item StaffAssignmentItemController::CreateRelocationPicture(const IStaffPersistence& teacher) {
    const IStaffPersistence* current = _teachers.ByAssignedArea(_area);
    // The button was enabled on an earlier look at this area, so its teacher is fetched and
    // checked again here.
    if (!current) throw InvalidOperationException("There is no other staff to replace.");
    auto& picture = _replaceViewPool.Spawn(_confirmationLifecycle);
    // Both cards get the target area, so the same subject is emphasised on each and the two can be
    // compared.
    _cardFactory.Create(picture.StaffOut, teacher, _area, _confirmationLifecycle);
    _cardFactory.Create(picture.StaffIn, *current, _area, _confirmationLifecycle);
    return picture;
}

}  // namespace homeroom
