/*
 * Switches clock, idle cash, saving and input off and on together, and publishes through _isActive
 * whether a tutorial holds the game. Other serial tutorials wait on that property.
 */
#include "game/tutorials/steps/serial_tutorial_mode.h"

#include "app/savegame/savegame_scheduler.h"
#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"
#include "game/economy/idle/idle_cash_model.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/tutorials/input_blocker/tutorial_input_blocker_model.h"
#include "ui/input/game_input_controller.h"

namespace homeroom {

void SerialTutorialMode::Initialize() {
    _dispatcher.OnApplicationQuit().Subscribe([this] { _isQuitting = true; }).AddTo(_disposer);
    // The scheduler outlives the level. Saving here would store a tutorial that is half done.
    OnDisposal(_disposer, [this] {
        // Skipped when quitting, which leaves the scheduler suspended.
        if (_isActive.Value() && !_isQuitting) _savegameScheduler.ResumeWithoutSaving();
    });
}

void SerialTutorialMode::Enter() {
    _gameTime.SetIsEnabled(false);
    _idleCash.DeactivateIdleCashTrigger();
    _savegameScheduler.Suspend();
    _inputBlocker.BlockInput();
    _gameInput.SetIsUserInputEnabled(false);
    _isActive.SetValue(true);
}

void SerialTutorialMode::Exit() {
    _gameTime.SetIsEnabled(true);
    _savegameScheduler.Resume();
    _inputBlocker.AllowInput();
    _gameInput.SetIsUserInputEnabled(true);
    _idleCash.ActivateIdleCashTrigger();
    // Last, since a waiting tutorial may enter as soon as this turns false; anything put back
    // after it would undo part of that Enter.
    _isActive.SetValue(false);
}

}  // namespace homeroom
