#pragma once

#include "app/time/countdown_timer_factory.h"
#include "game/characters/behaviour/tree/abstract_base_node.h"

namespace homeroom {

class GameVirtualTimeProvider;
class IClassSchedulePool;
class IGameTimeProvider;
enum class ScheduleSlot;

using GameCountdownFactory = ISyncedCountdownTimerFactory<GameVirtualTimeProvider>;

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

/// The base of the waits on a clock. They succeed one frame after their countdown has run out.
class TimedWaitNode : public AbstractBaseNode {
protected:
    template <class Provider>
    TimedWaitNode(IDisposer& disposer, ISyncedCountdownTimerFactory<Provider>& timers)
        : AbstractBaseNode(disposer), _createTimer([&timers](IDisposer& owner) { return timers.Create(owner); }) {}

    void SucceedAfter(TimeSpan duration);
    /// Tomorrow, if `timeOfDay` has passed.
    void SucceedAt(TimeSpan timeOfDay, const IGameTimeProvider& gameTime);

private:
    void OnStart() final { _timer = _createTimer(NodeLifecycle()); }

    std::function<std::shared_ptr<ISyncedCountdownTimer>(IDisposer&)> _createTimer;
    std::shared_ptr<ISyncedCountdownTimer> _timer;
};

class WaitNode final : public TimedWaitNode {
public:
    template <class Provider>
    WaitNode(IDisposer& disposer, ISyncedCountdownTimerFactory<Provider>& timers, TimeSpan duration)
        : TimedWaitNode(disposer, timers), _duration(duration) {}

private:
    void OnExecute() override { SucceedAfter(_duration); }

    TimeSpan _duration;
};

class WaitUntilGameTimeNode final : public TimedWaitNode {
public:
    WaitUntilGameTimeNode(IDisposer& disposer, GameCountdownFactory& timers, const IGameTimeProvider& gameTime,
                          TimeSpan timeOfDay)
        : TimedWaitNode(disposer, timers), _gameTime(gameTime), _timeOfDay(timeOfDay) {}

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
