#pragma once

#include "game/areas/staff_panels/staff_assignment_item_controller.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IGameCameraController;
class IMVPLogger;
class IUpgradeableAreaPanelAnimationTrigger;
class IWaypointContainer;
class TeachersRoomPanelView;
class UpgradableAreaStaffTabView;

struct UpgradeableAreaStaffTabControllerDeps {
    IDisposer& _disposer;
    const SchoolAreasConfig& _areasConfig;
    IStaffPersistenceRepository& _teachers;
    IUpgradeableAreaPanelAnimationTrigger& _panelAnimation;
    IPanelManagementService& _panelManagementService;
    IPanelControllerService<TeachersRoomPanelView>& _teachersRoomPanel;
    IWaypointContainer& _waypoints;
    IGameCameraController& _camera;
    ITextBannerService& _textBannerService;
    IMVPLogger& _logger;
    IViewPool<StaffAssignmentItemView>& _candidatePool;
    StaffAssignmentItemController::Factory _candidateFactory;
    StaffCardController::Factory _cardFactory;
};

/// Shows a classroom's teacher and lets the player pick another. A classroom without one opens on this tab.
class UpgradeableAreaStaffTabController final : private UpgradeableAreaStaffTabControllerDeps {
public:
    using Deps = UpgradeableAreaStaffTabControllerDeps;
    explicit UpgradeableAreaStaffTabController(Deps deps) : Deps(deps) {}

    void Initialized(UpgradableAreaStaffTabView& view);
    void OnAreaChanged(AreaId area);
    void CloseStaffSelection();
    /// The candidate who suits the room best. Throws `InvalidOperationException` unless a list with a teacher in it is
    /// open.
    widgets::Item GetAssignStaffArrowPositionProvider() const;

private:
    void ShowCurrentTeacher();
    void ShowVacancy();
    void OpenStaffSelection();
    void ListCandidates();
    void OnAssignmentChanged();
    void GoToTeachersRoom();

    UpgradableAreaStaffTabView* _view = nullptr;
    AreaId _area;
    CustomLifecycle _areaLifecycle{_disposer};
    CustomLifecycle _selectionLifecycle{_disposer};
    std::optional<widgets::Item> _suitedCandidateButton;
    bool _hasVisitedTeachersRoom = false;
};

}  // namespace homeroom
