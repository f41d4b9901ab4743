#include "game/characters/behaviour/nodes/generic_nodes.h"

#include "core/logging/guard.h"
#include "game/school_day/clock/game_time_model.h"
#include "game/school_day/schedules/class_schedule_pool.h"

namespace homeroom {

WaitForFrame::WaitForFrame(IDisposer& disposer, int frames) : AbstractBaseNode(disposer), _frames(frames) {
    Guard::IsTrue(frames >= 0, "frames >= 0");
}

void TimedWaitNode::SucceedAfter(TimeSpan duration) {
    _timer->StartFromNow(duration.TotalSeconds());
    SucceedOn(_timer->IsExpired().Where(std::identity()).AsUnit().DelayFrame(1));
}

void TimedWaitNode::SucceedAt(TimeSpan timeOfDay, const IGameTimeProvider& gameTime) {
    const TimeSpan left = timeOfDay - gameTime.CurrentTime().Value().TimeOfDay();
    SucceedAfter(left < TimeSpan::Zero() ? left + TimeSpan::FromDays(1) : left);
}

void WaitForScheduleSlotNode::OnExecute() {
    SucceedOn(
        _schedules.GlobalCurrentScheduleSlot().Where([this](ScheduleSlot slot) { return slot == _slot; }).AsUnit());
}

void WaitForPeriodOverNode::OnExecute() {
    SucceedOn(_schedules.GlobalCurrentScheduleSlot().Changes().AsUnit());
}

}  // namespace homeroom
