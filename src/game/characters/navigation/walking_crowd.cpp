/*
 * Steps the crowd by the application's frame time in each late update while the game's time scale
 * is above zero, and signals _moved only after the step.
 */
#include "game/characters/navigation/walking_crowd.h"

#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"
#include "core/time/application_time.h"
#include "game/school_day/clock/game_time_model.h"

namespace homeroom {

void WalkingCrowd::Initialize() {
    _dispatcher.EveryLateUpdate()
        .Where([this] { return _gameTime.GameTimeScale().Value() > 0; })
        .Subscribe([this] {
            _crowd.Advance(_time.DeltaTime());
            _moved.OnNext();
        })
        .AddTo(_disposer);
}

}  // namespace homeroom
