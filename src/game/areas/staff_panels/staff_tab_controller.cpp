/*
 * Runs the staff tab of the area panel: it shows the area's teacher or a vacancy, opens the list
 * of candidates and leads to the teachers' room. Initialized comes first, since _view is null
 * until then, and OnAreaChanged sets the area that the rest reads. An open list watches the
 * teachers' assignments, so a choice made in a candidate entry comes back as OnAssignmentChanged,
 * which redraws the card and closes the list. The shown teacher and the list have separate
 * lifecycles, so either can be replaced without the other.
 */
#include "game/areas/staff_panels/staff_tab_controller.h"

#include "core/logging/logger.h"
#include "core/views/view_pool.h"
#include "extensions/dictionary_extensions.h"
#include "extensions/reactive_extensions.h"
#include "game/areas/staff_panels/staff_tab_view.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_model.h"
#include "game/characters/navigation/waypoint_container.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/banner/text_banner_service.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_management_service.h"

namespace homeroom {
namespace {

constexpr float WholeScreen = 1;
constexpr float TripSeconds = 1;

bool IsUnassigned(const std::shared_ptr<IStaffPersistence>& teacher) {
    return teacher->AssignedArea().Value() == AreaGlossary::None;
}

}  // namespace

void UpgradeableAreaStaffTabController::Initialized(UpgradableAreaStaffTabView& view) {
    // Only the address is kept, so the view has to stay alive for as long as the controller uses
    // it.
    _view = &view;
    view.ReplaceButton.OnClickAsObservable().Subscribe([this] { OpenStaffSelection(); }).AddTo(_disposer);
    view.ReplaceButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(ScriptLocalization::NeedHiringTeachers()); })
        .AddTo(_disposer);
    view.GoToTeachersRoomButton.OnClickAsObservable().Subscribe([this] { GoToTeachersRoom(); }).AddTo(_disposer);
}

void UpgradeableAreaStaffTabController::OnAreaChanged(AreaId area) {
    _area = area;
    // An open list was built for the previous area, and its entries would still assign teachers
    // there.
    CloseStaffSelection();
    ShowCurrentTeacher();
    // A room with a teacher can always swap. A vacant one needs somebody without a classroom,
    // because moving a teacher from elsewhere would leave that room empty.
    const bool canReplace = _teachers.ByAssignedArea(area) || std::ranges::any_of(_teachers.Elements(), IsUnassigned);
    _view->ReplaceButton.SetInteractable(canReplace);
    _view->SetReplaceButtonText(canReplace ? ScriptLocalization::ReplaceStaff()
                                           : ScriptLocalization::NoStaffAvailable());
}

void UpgradeableAreaStaffTabController::CloseStaffSelection() {
    _view->SetIsSelectingStaff(false);
    _selectionLifecycle.Reset();
    // The button belongs to an entry of the lifecycle just reset. Clearing it makes the arrow
    // getter throw instead of handing out a released item.
    _suitedCandidateButton.reset();
}

widgets::Item UpgradeableAreaStaffTabController::GetAssignStaffArrowPositionProvider() const {
    if (!_suitedCandidateButton) throw InvalidOperationException("Tutorial Item not set");
    return *_suitedCandidateButton;
}

void UpgradeableAreaStaffTabController::ShowCurrentTeacher() {
    _areaLifecycle.Reset();
    // An area that has no teacher and is not a classroom takes neither branch, and the card keeps
    // its last content.
    if (const IStaffPersistence* teacher = _teachers.ByAssignedArea(_area)) {
        _cardFactory.Create(_view->StaffView, *teacher, _area, _areaLifecycle);
    } else if (Contains(_areasConfig.Classrooms, _area)) {
        ShowVacancy();
        _panelAnimation.SetStaffTabActive();
    }
}

// Overwrites what an earlier teacher left on the card, except the figure. Every school subject is
// listed at level 0, because SetStats expects as many entries as there are cells.
void UpgradeableAreaStaffTabController::ShowVacancy() {
    std::vector<StaffStatLevel> stats;
    for (const StudentStatKind kind : _areasConfig.SchoolStats()) {
        stats.push_back({kind});
    }

    StaffCardView& card = _view->StaffView;
    card.SetNoStaffAssigned(true);
    card.SetStaffName("");
    card.SetIsPremium(false);
    card.SetAssignedToText("");
    card.SetHappiness(0);
    card.SetStats(stats, _areasConfig.StatsAreaDescriptionById(_area).StudentStatKind);
}

void UpgradeableAreaStaffTabController::OpenStaffSelection() {
    CloseStaffSelection();
    _panelAnimation.AnimatePanelSize(true);
    _view->SetIsSelectingStaff(true);
    // A swap changes two teachers, one after the other: the frame's delay waits for both.
    const auto watch = [this](const IStaffPersistence& teacher) {
        return teacher.AssignedArea().Changes().DelayFrame(1).Subscribe([this] { OnAssignmentChanged(); });
    };
    // Tied to the selection, so assignments are followed only while the list is open.
    SubscribeForEachEntry(_teachers.Elements(), watch).AddTo(_selectionLifecycle);
    ListCandidates();
}

void UpgradeableAreaStaffTabController::ListCandidates() {
    // A copy, so that filtering and reordering leave the repository's own collection alone.
    auto candidates = _teachers.Elements().Snapshot();
    std::erase_if(candidates, [this](const auto& teacher) { return teacher->AssignedArea().Value() == _area; });
    // Free teachers come first, and a stable partition keeps the stored order within each group.
    std::ranges::stable_partition(candidates, IsUnassigned);
    // The tutorial points at whoever suits the room best, a free teacher before one who would leave a class.
    const std::optional<StudentStatKind> subject =
        Contains(_areasConfig.Classrooms, _area)
            ? std::optional(_areasConfig.StatsAreaDescriptionById(_area).StudentStatKind)
            : std::nullopt;
    // Pairs compare by freedom first, then by level: a free teacher at level 2 beats an assigned
    // one at level 9. The comparison is strict, so on a tie the one listed first stays. Outside
    // classrooms every level counts as 0, and the first entry wins.
    std::optional<std::pair<bool, int>> best;
    for (const auto& teacher : candidates) {
        auto& entry = _candidatePool.Spawn(_selectionLifecycle, _view->StaffContent);
        _candidateFactory.Create(entry, *teacher, _area, _selectionLifecycle);
        const std::pair fit(IsUnassigned(teacher), subject ? GetOrDefault(teacher->StatBonusLevels(), *subject) : 0);
        if (!best || fit > *best) {
            best = fit;
            _suitedCandidateButton = entry.ActionButton;
        }
    }
}

void UpgradeableAreaStaffTabController::OnAssignmentChanged() {
    ShowCurrentTeacher();
    _panelAnimation.AnimatePanelSize(false);
    // Also drops the remaining watchers, so the second change of a swap does not run all this
    // again.
    CloseStaffSelection();
    _view->StaffView.Punch();
}

void UpgradeableAreaStaffTabController::GoToTeachersRoom() {
    // After the first trip the panel opens at once. The flag is raised only when a waypoint was
    // found, so after a failed lookup the next click tries again.
    if (_hasVisitedTeachersRoom) return _teachersRoomPanel.Open();
    const auto waypoint = _waypoints.GetWaypointByLocation(NavigationLocation::TeachersRoom);
    if (!waypoint) return _logger.Error("Can't find waypoint location for TeachersRoom");

    _hasVisitedTeachersRoom = true;
    _panelManagementService.CloseAllPanels();
    // The panel opens when the camera arrives. Tying the trip to _disposer keeps the callback,
    // which uses this, from running after that scope has ended.
    _camera.FocusOn(*waypoint, WholeScreen, CameraZoomLevel::Overview, TripSeconds).TiedTo(_disposer).Then([this] {
        _teachersRoomPanel.Open();
    });
}

}  // namespace homeroom
