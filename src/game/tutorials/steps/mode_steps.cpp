/*
 * Decides when a tutorial begins and whether it is run or closed. Start takes the first value of
 * StartEvent, lets a true one wait for WhenModeIsFree, and hands the result to Begin, which stores
 * the answer, enters the mode if needed and completes the step. Serial tutorials take turns
 * through SerialTutorialMode, which the end step frees again.
 */
#include "game/tutorials/steps/mode_steps.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/construction/constructable_area_persistence.h"
#include "game/areas/construction/construction_status.h"
#include "game/school_day/schools/school_areas_config.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "game/tutorials/steps/serial_tutorial_mode.h"

namespace homeroom {

void AbstractStartTutorialModeStep::Start(IDisposer& stepDisposer) {
    // False skips the wait, since closing a tutorial needs no mode.
    const auto inTurn = [this](bool canContinue) { return canContinue ? RunOn(WhenModeIsFree()) : rx::Return(false); };
    StartEvent()
        .Take(1)
        .SelectMany(inTurn)
        .Subscribe([this](bool canContinue) { Begin(canContinue); })
        .AddTo(stepDisposer);
}

rx::Observable<bool> AbstractStartTutorialModeStep::After(ITutorialPoolPersistence& tutorials, TutorialType type) {
    return IfTrue(tutorials[type].IsCompleted()).Take(1);
}

void AbstractStartTutorialModeStep::Begin(bool canContinue) {
    // Set before Complete, so that whoever reacts to the completion reads the right answer.
    _canContinueTutorial = canContinue;
    if (canContinue) EnterTutorialMode();
    Complete();
}

rx::Observable<> AbstractStartSerialTutorialModeStep::WhenModeIsFree() const {
    // Asks again, since another tutorial that was waiting may just have entered.
    const auto isActive = _serialMode.IsActive();
    // With two waiting, the first to hear false enters and sets the property to true; the second,
    // still handling that false, then reads true and waits on.
    return isActive.Where([isActive] { return !isActive.Value(); }).Take(1).AsUnit();
}

void AbstractStartSerialTutorialModeStep::EnterTutorialMode() {
    _serialMode.Enter();
}

rx::Observable<bool> ConstructableAreaStateStartTutorialStep::StartEvent() {
    // Checked first, so that an area of another school never reaches ByIdOrCreate.
    if (std::ranges::count(_areasConfig.AreaDescriptions, _area, &AreaDescription::AreaId) == 0) {
        return rx::Never<bool>();
    }
    const auto isConstructed = [](ConstructionStatus status) { return status == ConstructionStatus::IsConstructed; };
    return RunOn(_constructions.ByIdOrCreate(_area).ConstructionState.Where(isConstructed).DelayFrame(1));
}

void EndSerialTutorialModeStep::Start(IDisposer&) {
    _mode.Exit();
    Complete();
}

}  // namespace homeroom
