#pragma once

#include "app/composition/game.h"
#include "support/engine_test.h"

namespace homeroom {

/// A test of the real game, with its real composition, views and stand-ins.
class PlayTest : public EngineTest {
protected:
    PlayTest() : EngineTest(MakeGame) {}
};

}  // namespace homeroom
