/*
 * Pauses by setting the time scale to 0 and the target frame rate to 30.
 */
#include "app/application/pause_service.h"

#include "platform/loop/loop.h"

namespace homeroom {

void PauseService::Pause() {
    Loop::Current().SetTimeScale(0);
    Loop::Current().SetTargetFrameRate(PausedFrameRate);
}

// Sets fixed values, 1 and 60, and does not restore whatever applied before the pause.
void PauseService::Unpause() {
    Loop::Current().SetTimeScale(1);
    Loop::Current().SetTargetFrameRate(RunningFrameRate);
}

}  // namespace homeroom
