/*
 * Declares the arrow steps with which the player hires and assigns staff. The step for the
 * teachers' room fetches its view from a panel service, while the other three are given the view
 * of the upgrade panel in StartIn. Services come in through Deps, and what differs from one use to
 * the next, such as the area, follows as a constructor argument. The services are held by
 * reference and not owned, so they have to outlive the steps.
 */
#pragma once

#include "game/tutorials/steps/upgrade_panel_steps.h"

namespace homeroom {

class IStaffHiringModel;
class IStaffPersistenceRepository;
class IUpgradeableAreaStaffJanitorsTabController;
class TeachersRoomPanelView;

// Start tests only for Close, so a value added here would be treated as Hire until it gets a
// branch of its own.
enum class TeachersRoomArrowType { Hire = 0, Close = 1 };

// The step inherits this privately and so uses the services as its own members. The pointer
// factory is also handed to the base class, which creates the arrow.
struct TeachersRoomTutorialArrowStepDeps {
    TutorialPointer::Factory _pointers;
    IPanelControllerService<TeachersRoomPanelView>& _panel;
    IStaffHiringModel& _hiring;
};

/// The hire is left out if nobody can be hired.
class TeachersRoomTutorialArrowStep final : public AbstractArrowTutorialStep,
                                            private TeachersRoomTutorialArrowStepDeps {
public:
    using Deps = TeachersRoomTutorialArrowStepDeps;
    TeachersRoomTutorialArrowStep(Deps deps, TeachersRoomArrowType type)
        : AbstractArrowTutorialStep(deps._pointers), Deps(deps), _type(type) {}

    void Start(IDisposer& stepDisposer) override;

private:
    // Fixed for the life of the step: hiring and closing take two steps in the script.
    TeachersRoomArrowType _type;
};

/// Has the player open a classroom's list of teachers.
class ShowTutorialArrowOnAssignButtonTutorialStep final : public AbstractUpgradePanelArrowTutorialStep {
public:
    using AbstractUpgradePanelArrowTutorialStep::AbstractUpgradePanelArrowTutorialStep;

private:
    void StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) override;
};

/// Has the player assign the teacher of that list who suits the classroom best.
class ShowTutorialArrowOnAssignButton2TutorialStep final : public AbstractUpgradePanelArrowTutorialStep {
public:
    struct Deps {
        di::Nested<UpgradePanelStepDeps> _base;
        IStaffPersistenceRepository& _teachers;
    };
    ShowTutorialArrowOnAssignButton2TutorialStep(Deps deps, AreaId classroom)
        : AbstractUpgradePanelArrowTutorialStep(deps._base.Value), _teachers(deps._teachers), _classroom(classroom) {}

private:
    void StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) override;

    IStaffPersistenceRepository& _teachers;
    // Compared with the area that a teacher is newly assigned to. A teacher who is sent to another
    // room doesn't end the step.
    AreaId _classroom;
};

/// Has the player hire the first janitor.
class ShowTutorialArrowOnJanitorTutorialStep final : public AbstractUpgradePanelArrowTutorialStep {
public:
    struct Deps {
        di::Nested<UpgradePanelStepDeps> _base;
        IUpgradeableAreaStaffJanitorsTabController& _janitorsTab;
    };
    explicit ShowTutorialArrowOnJanitorTutorialStep(Deps deps)
        : AbstractUpgradePanelArrowTutorialStep(deps._base.Value), _janitorsTab(deps._janitorsTab) {}

private:
    void StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) override;

    // Asked for its button when the step starts, not when it is built.
    IUpgradeableAreaStaffJanitorsTabController& _janitorsTab;
};

}  // namespace homeroom
