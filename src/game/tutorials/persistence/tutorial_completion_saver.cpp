/*
 * Subscribes at initialisation to the tutorials that are still open, and saves the whole game once
 * for each when its flag turns true.
 */
#include "game/tutorials/persistence/tutorial_completion_saver.h"

#include "app/savegame/savegame_scheduler.h"
#include "core/reactive/reactive_property_extensions.h"
#include "game/tutorials/engine/tutorial_state.h"

namespace homeroom {

void TutorialCompletionSaver::Initialize() {
    for (const ITutorialStateProvider* tutorial : _tutorials) {
        const auto isCompleted = tutorial->State().IsCompleted();
        // A tutorial completed earlier has nothing new to save.
        if (isCompleted.Value()) continue;
        IfTrue(isCompleted).Take(1).Subscribe([this] { _savegameScheduler.SaveAll(); }).AddTo(_disposer);
    }
}

}  // namespace homeroom
