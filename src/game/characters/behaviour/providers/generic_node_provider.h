/*
 * Declares the factory for leaves that any tree can use, with the clocks and schedules behind
 * them. It stores a disposer but no actor, so its leaves carry nothing about a particular
 * character.
 */
#pragma once

#include "game/characters/behaviour/nodes/generic_nodes.h"

namespace homeroom {

// A reference needs only this declaration; the source file includes the full type to hand the
// clock to the wait nodes.
class GameVirtualTimeProvider;

struct GenericNodeProviderDeps {
    const ScaledVirtualTimeProvider& _scaledClock;
    const GameVirtualTimeProvider& _gameClock;
    const IGameTimeProvider& _gameTime;
    const IClassSchedulePool& _schedules;
};

/// The leaves that any tree may use. Every call makes a new one.
class GenericNodeProvider final : private GenericNodeProviderDeps {
public:
    using Deps = GenericNodeProviderDeps;
    GenericNodeProvider(Deps deps, IDisposer& disposer) : Deps(deps), _disposer(disposer) {}

    NodePtr Succeed() const;
    NodePtr Wait(TimeSpan duration) const;
    NodePtr WaitGameTime(TimeSpan duration) const;
    NodePtr WaitUntilGameTime(TimeSpan timeOfDay) const;
    NodePtr WaitForFrame(int frames) const;
    NodePtr WaitForever() const;
    NodePtr WaitForScheduleSlot(ScheduleSlot slot) const;
    NodePtr WaitForPeriodOver() const;

private:
    IDisposer& _disposer;
};

}  // namespace homeroom
