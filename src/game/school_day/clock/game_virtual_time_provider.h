/*
 * Presents the game clock as a source of virtual time. Nothing is stored: each call reads the
 * clock anew, so a countdown stops and skips with it. The type argument ties the value to this
 * clock.
 */
#pragma once

#include "core/time/virtual_time.h"
#include "game/school_day/clock/game_time_model.h"

namespace homeroom {

struct GameVirtualTimeProviderDeps {
    IGameTimeProvider& _gameTimeProvider;
};

/// Lets a countdown run on the game clock.
class GameVirtualTimeProvider final : public IVirtualTimeProvider, private GameVirtualTimeProviderDeps {
public:
    using Deps = GameVirtualTimeProviderDeps;
    explicit GameVirtualTimeProvider(Deps deps) : Deps(deps) {}

    VirtualTime Now() const override {
        return VirtualTime::Of<GameVirtualTimeProvider>(_gameTimeProvider.CurrentTime().Value().Ticks());
    }
};

}  // namespace homeroom
