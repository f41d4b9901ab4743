/*
 * Implements waits on the clock and on the schedule. A timed wait just stores its end, and a
 * refresh that repeats from start to stop compares it with the clock.
 */
#include "game/characters/behaviour/nodes/generic_nodes.h"

#include "core/logging/guard.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schedules/class_schedule_pool.h"
#include "platform/loop/loop.h"

namespace homeroom {
namespace {

constexpr TimeSpan RefreshInterval = TimeSpan::FromSeconds(1.0 / 30);

}  // namespace

WaitForFrame::WaitForFrame(IDisposer& disposer, int frames) : AbstractBaseNode(disposer), _frames(frames) {
    Guard::IsTrue(frames >= 0, "frames >= 0");
}

void TimedWaitNode::OnStart() {
    Loop::Current().Every(TimeSpan::Zero(), RefreshInterval, [this] { Refresh(); }).AddTo(NodeLifecycle());
}

void TimedWaitNode::Refresh() {
    if (!_end || _clock.RemainingUntil(*_end) >= TimeSpan::Zero()) return;
    // Cleared at once, so that the next refresh does not schedule a second success.
    _end.reset();
    Loop::Current().AfterFrames(1, [this] { Succeed(); }).AddTo(ExecutionLifecycle());
}

void TimedWaitNode::SucceedAfter(TimeSpan duration) {
    _end = _clock.InSecondsFromNow(duration.TotalSeconds());
}

void TimedWaitNode::SucceedAt(TimeSpan timeOfDay, const IGameTimeProvider& gameTime) {
    const TimeSpan left = timeOfDay - gameTime.CurrentTime().Value().TimeOfDay();
    // At 22:00, a wait for 07:00 has -15 hours left, and a day more makes 9.
    SucceedAfter(left < TimeSpan::Zero() ? left + TimeSpan::FromDays(1) : left);
}

void WaitForScheduleSlotNode::OnExecute() {
    SucceedOn(
        _schedules.GlobalCurrentScheduleSlot().Where([this](ScheduleSlot slot) { return slot == _slot; }).AsUnit());
}

void WaitForPeriodOverNode::OnExecute() {
    // Whichever slot comes next ends the wait.
    SucceedOn(_schedules.GlobalCurrentScheduleSlot().Changes().AsUnit());
}

}  // namespace homeroom
