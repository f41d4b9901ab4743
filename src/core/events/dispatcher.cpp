/*
 * Passes the loop's phases, pauses and quitting on as streams. Entering and leaving a pause are
 * both filtered from the one pause stream, so an implementation supplies only that.
 */
#include "core/events/dispatcher.h"

#include "core/reactive/reactive_property_extensions.h"
#include "platform/loop/loop.h"

namespace homeroom {

rx::Observable<> IDispatcher::OnApplicationPauseEnter() const {
    return IfTrue(OnApplicationPause()).AsUnit();
}

rx::Observable<> IDispatcher::OnApplicationPauseLeave() const {
    return IfFalse(OnApplicationPause()).AsUnit();
}

rx::Observable<bool> ReactiveDispatcher::OnApplicationPause() const {
    return _loop.OnPause();
}

rx::Observable<> ReactiveDispatcher::OnApplicationQuit() const {
    return _loop.OnQuit();
}

rx::Observable<> ReactiveDispatcher::EveryUpdate() const {
    return _loop.On(Phase::Update);
}

rx::Observable<> ReactiveDispatcher::EveryLateUpdate() const {
    return _loop.On(Phase::LateUpdate);
}

rx::Observable<> ReactiveDispatcher::EveryFixedUpdate() const {
    return _loop.On(Phase::FixedUpdate);
}

// Between frames the loop still has the number of the last one. After frame 7, input therefore
// sees 8, the same number as the update that follows it.
int64_t ReactiveDispatcher::FrameCount() const {
    return _loop.IsStepping() ? _loop.FrameCount() : _loop.FrameCount() + 1;
}

}  // namespace homeroom
