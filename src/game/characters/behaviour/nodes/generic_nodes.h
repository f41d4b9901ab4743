#pragma once

#include "core/time/virtual_time.h"
#include "game/characters/behaviour/tree/abstract_base_node.h"

namespace homeroom {

class IClassSchedulePool;
class IGameTimeProvider;
enum class ScheduleSlot;

class SuccessNode final : public AbstractBaseNode {
    void OnExecute() override { Succeed(); }
};

/// The condition of a loop that only a stop ends.
class WaitForeverNode final : public AbstractBaseNode {
    void OnExecute() override {}
};

class WaitForFrame final : public AbstractBaseNode {
public:
    WaitForFrame(IDisposer& disposer, int frames);

private:
    void OnExecute() override { SucceedOn(rx::TimerFrame(_frames)); }

    int _frames;
};

/// The base of the waits on a clock. They succeed one frame after they have seen that their time is up.
/// A full school starts hundreds a second, which is why they read the clock themselves and use no countdown.
class TimedWaitNode : public AbstractBaseNode {
protected:
    TimedWaitNode(IDisposer& disposer, const IVirtualTimeProvider& clock) : AbstractBaseNode(disposer), _clock(clock) {}

    void SucceedAfter(TimeSpan duration);
    /// Tomorrow, if `timeOfDay` has passed.
    void SucceedAt(TimeSpan timeOfDay, const IGameTimeProvider& gameTime);

private:
    void OnStart() final;
    void OnStop() final { _end.reset(); }
    void Refresh();

    const IVirtualTimeProvider& _clock;
    std::optional<VirtualTime> _end;
};

class WaitNode final : public TimedWaitNode {
public:
    WaitNode(IDisposer& disposer, const IVirtualTimeProvider& clock, TimeSpan duration)
        : TimedWaitNode(disposer, clock), _duration(duration) {}

private:
    void OnExecute() override { SucceedAfter(_duration); }

    TimeSpan _duration;
};

class WaitUntilGameTimeNode final : public TimedWaitNode {
public:
    WaitUntilGameTimeNode(IDisposer& disposer, const IVirtualTimeProvider& clock, const IGameTimeProvider& gameTime,
                          TimeSpan timeOfDay)
        : TimedWaitNode(disposer, clock), _gameTime(gameTime), _timeOfDay(timeOfDay) {}

private:
    void OnExecute() override { SucceedAt(_timeOfDay, _gameTime); }

    const IGameTimeProvider& _gameTime;
    TimeSpan _timeOfDay;
};

/// Succeeds at once if the school is in that slot, or heading to it.
class WaitForScheduleSlotNode final : public AbstractBaseNode {
public:
    WaitForScheduleSlotNode(IDisposer& disposer, const IClassSchedulePool& schedules, ScheduleSlot slot)
        : AbstractBaseNode(disposer), _schedules(schedules), _slot(slot) {}

private:
    void OnExecute() override;

    const IClassSchedulePool& _schedules;
    ScheduleSlot _slot;
};

class WaitForPeriodOverNode final : public AbstractBaseNode {
public:
    WaitForPeriodOverNode(IDisposer& disposer, const IClassSchedulePool& schedules)
        : AbstractBaseNode(disposer), _schedules(schedules) {}

private:
    void OnExecute() override;

    const IClassSchedulePool& _schedules;
};

}  // namespace homeroom
