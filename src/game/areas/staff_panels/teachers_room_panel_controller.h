/*
 * Holds the controller's dependencies as one struct of references, which the class inherits
 * privately so that its methods can use them like members of their own. After construction,
 * Initialize is the single public call; it subscribes the private methods to the panel, the hiring
 * model and the buttons. The references own nothing, so the services must outlive the controller.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IGameConfirmationService;
class ILocalizationService;
class IPanelManagementService;
class IQuorvelAreasModel;
class IRewardOverlayTrigger;
class ISpriteService;
class IStaffHiringModel;
class IStaffPersistenceRepository;
class IStaffTutorialModel;
class ITextBannerService;
class SchoolAreasView;
class TeacherHiringView;
class TeachersListController;
class TeachersRoomPanelView;
enum class StudentStatKind;

struct TeachersRoomPanelControllerDeps {
    // Ends the subscriptions made in Initialize and the Bind methods, and is also handed to
    // _welcomeLifecycle.
    IDisposer& _disposer;
    IPanelControllerService<TeachersRoomPanelView>& _panel;
    IPanelManagementService& _panelManagementService;
    TeachersListController& _list;
    // Its element count drives the list, the staff count text and the premium button.
    IStaffPersistenceRepository& _teachers;
    IStaffHiringModel& _hiring;
    IStaffTutorialModel& _staffTutorial;
    IQuorvelAreasModel& _areas;
    SchoolAreasView& _schoolAreasView;
    IGameConfirmationService& _confirmationService;
    IRewardOverlayTrigger& _rewardOverlay;
    ITextBannerService& _textBannerService;
    ILocalizationService& _localizationService;
    ISpriteService& _spriteService;
};

/// Hires teachers, for cash or for gems, and says why when it cannot.
class TeachersRoomPanelController final : public IInitializable, private TeachersRoomPanelControllerDeps {
public:
    using Deps = TeachersRoomPanelControllerDeps;
    explicit TeachersRoomPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void BindList(TeachersRoomPanelView& view);
    void BindNormalHire(TeacherHiringView& view);
    void BindPremiumHire(TeacherHiringView& view);
    void ShowPremiumSubject(TeacherHiringView& view, StudentStatKind kind);
    void ConfirmPremiumHire();
    void RefuseNormalHire();
    // Shared by both hires; an unknown id is ignored.
    void Welcome(Guid teacherId);

    // Can be built from _disposer because base classes are initialized before members.
    CustomLifecycle _welcomeLifecycle{_disposer};
};

}  // namespace homeroom
