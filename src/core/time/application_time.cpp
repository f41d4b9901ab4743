/*
 * Reads the loop's clocks as float seconds: scaled for frame length and game time, unscaled for
 * real time.
 */
#include "core/time/application_time.h"

#include "platform/loop/loop.h"

namespace homeroom {

float EngineTime::DeltaTime() const {
    return _loop.DeltaSeconds(Clock::Scaled);
}

float EngineTime::Time() const {
    return static_cast<float>(_loop.Elapsed(Clock::Scaled).TotalSeconds());
}

float EngineTime::RealtimeSinceStartup() const {
    return static_cast<float>(_loop.Elapsed(Clock::Unscaled).TotalSeconds());
}

}  // namespace homeroom
