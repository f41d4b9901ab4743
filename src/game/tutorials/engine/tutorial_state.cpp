/*
 * Combines step index and completion: index 0 gives false, index 2 gives true until the tutorial
 * completes.
 */
#include "game/tutorials/engine/tutorial_state.h"

namespace homeroom {

rx::Observable<bool> ITutorialState::IsInProgress() const {
    return rx::CombineLatest(StepIndex(), IsCompleted()).Select([](int stepIndex, bool isCompleted) {
        return stepIndex > 0 && !isCompleted;
    });
}

}  // namespace homeroom
