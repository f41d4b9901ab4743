/*
 * Makes the leaves that are not tied to an actor or an area: fixed results, and waits on clocks,
 * frames or the class schedule. The waits that can end get the shared disposer, while `Succeed`
 * and `WaitForever` need no collaborator at all.
 */
#include "game/characters/behaviour/providers/generic_node_provider.h"

#include "game/school_day/clock/game_virtual_time_provider.h"

namespace homeroom {

NodePtr GenericNodeProvider::Succeed() const {
    return std::make_shared<SuccessNode>();
}

NodePtr GenericNodeProvider::Wait(TimeSpan duration) const {
    return std::make_shared<WaitNode>(_disposer, _scaledClock, duration);
}

// Same node as `Wait`, but measured on the game clock instead of the scaled one, so equal
// durations need not take equally long.
NodePtr GenericNodeProvider::WaitGameTime(TimeSpan duration) const {
    return std::make_shared<WaitNode>(_disposer, _gameClock, duration);
}

// Takes a time of day to reach, not a length of time, hence the extra `_gameTime` beside the
// clock.
NodePtr GenericNodeProvider::WaitUntilGameTime(TimeSpan timeOfDay) const {
    return std::make_shared<WaitUntilGameTimeNode>(_disposer, _gameClock, _gameTime, timeOfDay);
}

NodePtr GenericNodeProvider::WaitForFrame(int frames) const {
    // The qualified name is required: inside this class a plain `WaitForFrame` finds the method,
    // not the node type.
    return std::make_shared<homeroom::WaitForFrame>(_disposer, frames);
}

NodePtr GenericNodeProvider::WaitForever() const {
    return std::make_shared<WaitForeverNode>();
}

NodePtr GenericNodeProvider::WaitForScheduleSlot(ScheduleSlot slot) const {
    return std::make_shared<WaitForScheduleSlotNode>(_disposer, _schedules, slot);
}

NodePtr GenericNodeProvider::WaitForPeriodOver() const {
    return std::make_shared<WaitForPeriodOverNode>(_disposer, _schedules);
}

}  // namespace homeroom
