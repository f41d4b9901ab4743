/*
 * Declares steps that carry out one instruction each and need no action from the player. The
 * services come in a Deps struct of references, which the step inherits privately so that Start
 * can use them like its own members. The instruction itself is a constructor argument, kept until
 * Start. The services must outlive the step, since only references are stored.
 */
#pragma once

#include "game/areas/ids/area_item_id.h"
#include "game/tutorials/engine/tutorial_step.h"

/// Steps that change one thing about the game, and complete at once.
namespace homeroom {

class ICashPersistence;
class IGameInputController;
class IGameTimeModifier;
class IPauseService;
class IUpgradeableAreaItemData;
class IUpgradeableAreasPersistence;

struct SetGameTimeScaleTutorialStepDeps {
    IGameTimeModifier& _gameTime;
};

// The step does not restore the former scale when it is disposed of; going back takes another
// step.
class SetGameTimeScaleTutorialStep final : public TutorialStep<>, private SetGameTimeScaleTutorialStepDeps {
public:
    using Deps = SetGameTimeScaleTutorialStepDeps;
    SetGameTimeScaleTutorialStep(Deps deps, double scale) : Deps(deps), _scale(scale) {}

    void Start(IDisposer& stepDisposer) override;

private:
    double _scale;
};

struct TogglePauseTutorialStepDeps {
    IPauseService& _pauseService;
};

// One class serves both directions: a pause made by one step is lifted by another made with false.
class TogglePauseTutorialStep final : public TutorialStep<>, private TogglePauseTutorialStepDeps {
public:
    using Deps = TogglePauseTutorialStepDeps;
    TogglePauseTutorialStep(Deps deps, bool shouldPause) : Deps(deps), _shouldPause(shouldPause) {}

    void Start(IDisposer& stepDisposer) override;

private:
    bool _shouldPause;
};

struct ToggleInputBlockingTutorialStepDeps {
    IGameInputController& _gameInput;
};

/// Concerns the camera's drags and zooms only.
class ToggleInputBlockingTutorialStep final : public TutorialStep<>, private ToggleInputBlockingTutorialStepDeps {
public:
    using Deps = ToggleInputBlockingTutorialStepDeps;
    ToggleInputBlockingTutorialStep(Deps deps, bool blockInput) : Deps(deps), _blockInput(blockInput) {}

    void Start(IDisposer& stepDisposer) override;

private:
    // True switches the input off, the opposite sense of the controller's own flag.
    bool _blockInput;
};

struct GiveCashTutorialStepDeps {
    ICashPersistence& _cash;
};

class GiveCashTutorialStep final : public TutorialStep<>, private GiveCashTutorialStepDeps {
public:
    using Deps = GiveCashTutorialStepDeps;
    GiveCashTutorialStep(Deps deps, double amount) : Deps(deps), _amount(amount) {}

    void Start(IDisposer& stepDisposer) override;

private:
    double _amount;
};

struct GiveCashForNextUpgradeTutorialStepDeps {
    ICashPersistence& _cash;
    IUpgradeableAreasPersistence& _areas;
    // Prices and highest levels come from here, the level reached so far from _areas.
    IUpgradeableAreaItemData& _itemData;
};

/// Gives the price of the item's next level, if it has one.
class GiveCashForNextUpgradeTutorialStep final : public TutorialStep<>, private GiveCashForNextUpgradeTutorialStepDeps {
public:
    using Deps = GiveCashForNextUpgradeTutorialStepDeps;
    GiveCashForNextUpgradeTutorialStep(Deps deps, AreaItemId item) : Deps(deps), _item(item) {}

    void Start(IDisposer& stepDisposer) override;

private:
    // Names both the area, through AreaId, and the item in it. The item's level is read in Start,
    // not when the step is made.
    AreaItemId _item;
};

}  // namespace homeroom
