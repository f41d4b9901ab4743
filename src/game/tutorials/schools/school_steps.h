/*
 * Declares what the school tutorials need beyond the common steps: a shared count of those under
 * way, a start step for each half of a pair, an arrow step and a reward step. Each step inherits
 * its `Deps` struct privately, so the services read like its own fields, while the constructor's
 * other arguments come from the script. Most services are held by reference and must outlive the
 * steps.
 */
#pragma once

#include "game/school_day/ids/school_id.h"
#include "game/tutorials/steps/arrow_steps.h"
#include "game/tutorials/steps/mode_steps.h"

namespace homeroom {

class IApplicationStateProvider;
class IProgressModel;
class IReputationModel;
class IRewardOverlayTrigger;
class ISchoolOverviewTutorialArrowProvider;
class ISpriteService;
struct ProgressConfig;
struct RewardOverlayDto;
struct SchoolCollectionConfig;

// Chooses between the two pairs. The steps test for `Switch` and take the other branch for
// anything else, so a third value would behave as `Prestige` until each test is extended.
enum class SchoolOverviewTutorialType { Switch = 0, Prestige = 1 };

/// Counts the school tutorials that are under way. Two at once would mask each other's buttons.
class SchoolTutorialTurn {
public:
    // Read-only for observers: the count changes only through `ClaimUntil` and the disposals it
    // registers.
    rx::ReadOnlyProperty<int> Holders() const { return _holders; }
    // Counts without asking. A caller that has to wait its turn must first see `Holders` at 0, as
    // `StartSchoolOverviewTutorialStep` does.
    void ClaimUntil(IDisposer& disposer);

private:
    rx::Property<int> _holders;
};

struct StartSchoolOverviewTutorialStepDeps {
    // The start steps must share one instance, or they would not see each other's claims.
    SchoolTutorialTurn& _turn;
    SerialTutorialMode& _serialMode;
    ITutorialPoolPersistence& _tutorials;
    IReputationModel& _reputation;
    const SchoolCollectionConfig& _schools;
    const ProgressConfig& _progressConfig;
    IPanelManagementService& _panels;
};

/// Starts once the reputation suffices, the exam's results are put away and no other tutorial has the floor.
class StartSchoolOverviewTutorialStep final : public AbstractStartParallelTutorialModeStep,
                                              private StartSchoolOverviewTutorialStepDeps {
public:
    using Deps = StartSchoolOverviewTutorialStepDeps;
    // `tutorialDisposer` belongs to the whole tutorial, not to this step: the claim has to last
    // through the steps that follow.
    StartSchoolOverviewTutorialStep(Deps deps, SchoolOverviewTutorialType type, IDisposer& tutorialDisposer)
        : Deps(deps), _type(type), _tutorialDisposer(tutorialDisposer) {}

private:
    rx::Observable<bool> StartEvent() override;
    bool IsDue() const;
    int RequiredReputation() const;

    SchoolOverviewTutorialType _type;
    IDisposer& _tutorialDisposer;
};

// Holds neither panels nor reputation: arrival is judged by the school and its prestige level
// alone, and the turn is claimed without checking whether it is taken.
struct StartSchoolsOverviewTutorial2StepDeps {
    SchoolTutorialTurn& _turn;
    ITutorialPoolPersistence& _tutorials;
    IProgressModel& _progress;
    IApplicationStateProvider& _applicationState;
};

/// Starts with the level that the first of the pair leads to, and marks that one as completed.
class StartSchoolsOverviewTutorial2Step final : public AbstractStartParallelTutorialModeStep,
                                                private StartSchoolsOverviewTutorial2StepDeps {
public:
    using Deps = StartSchoolsOverviewTutorial2StepDeps;
    StartSchoolsOverviewTutorial2Step(Deps deps, SchoolOverviewTutorialType type, IDisposer& tutorialDisposer)
        : Deps(deps), _type(type), _tutorialDisposer(tutorialDisposer) {}

private:
    rx::Observable<bool> StartEvent() override;
    bool HasArrived() const;

    SchoolOverviewTutorialType _type;
    IDisposer& _tutorialDisposer;
};

struct ShowTutorialArrowOnSchoolOverviewPanelTutorialStepDeps {
    TutorialPointer::Factory _pointers;
    ISchoolOverviewTutorialArrowProvider& _provider;
};

class ShowTutorialArrowOnSchoolOverviewPanelTutorialStep final
    : public AbstractArrowTutorialStep,
      private ShowTutorialArrowOnSchoolOverviewPanelTutorialStepDeps {
public:
    using Deps = ShowTutorialArrowOnSchoolOverviewPanelTutorialStepDeps;
    // The pointer factory also goes to the base class, which is built before the privately
    // inherited `Deps`, so it is taken from the parameter.
    ShowTutorialArrowOnSchoolOverviewPanelTutorialStep(Deps deps, SchoolId school, SchoolOverviewTutorialType type)
        : AbstractArrowTutorialStep(deps._pointers), Deps(deps), _school(school), _type(type) {}

    void Start(IDisposer& stepDisposer) override;

private:
    // The school whose button in the overview gets the arrow; the type decides which of its
    // buttons that is.
    SchoolId _school;
    SchoolOverviewTutorialType _type;
};

struct DisplayUnlockedSchoolRewardTutorial2StepDeps {
    IRewardOverlayTrigger& _rewardOverlay;
    IPanelManagementService& _panels;
    ISpriteService& _sprites;
    const SchoolCollectionConfig& _schools;
    IProgressModel& _progress;
};

// Shows the overlay for the unlocked school or the new prestige level, and ends when it is tapped
// away or has given way to another panel.
class DisplayUnlockedSchoolRewardTutorial2Step final : public TutorialStep<>,
                                                       private DisplayUnlockedSchoolRewardTutorial2StepDeps {
public:
    using Deps = DisplayUnlockedSchoolRewardTutorial2StepDeps;
    DisplayUnlockedSchoolRewardTutorial2Step(Deps deps, SchoolOverviewTutorialType type) : Deps(deps), _type(type) {}

    void Start(IDisposer& stepDisposer) override;

private:
    // Both builders leave the final `OnComplete` to `Start`, which needs it to end the step.
    RewardOverlayDto UnlockOverlay() const;
    RewardOverlayDto PrestigeOverlay() const;

    SchoolOverviewTutorialType _type;
};

}  // namespace homeroom
