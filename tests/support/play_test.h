#pragma once

#include "app/application/application_service.h"
#include "app/composition/game.h"
#include "platform/host/scene_loader.h"
#include "support/engine_test.h"

namespace homeroom {

/// A test of the real game, with its real composition, views and stand-ins.
class PlayTest : public EngineTest {
protected:
    PlayTest() : EngineTest(MakeGame) {}

    /// Starts the game for the first time, gives consent and waits for the level, in which the first tutorial runs.
    void StartNewGame() {
        Start();
        TapWhenReady("acceptButton");
        UntilLevel();
    }

    /// The same with a savegame in the data folder: see `PreparedSavegame`.
    void StartLevel(std::string_view savegame) {
        WriteFile("savegame.json", savegame);
        StartNewGame();
    }

    /// A new school with every tutorial done, or else what the data folder holds already.
    void StartLevel();

    /// Waits until start-up or a reload is over.
    void UntilLevel() {
        Until([this] {
            const auto* state = TryGet<IApplicationStateProvider>();
            return state && state->IsLevelInitialized().Value() && !Get<host::SceneLoader>().IsBusy();
        });
    }

    /// Taps a target as soon as it is within reach.
    void TapWhenReady(std::string_view name) {
        Until(name);
        Tap(name);
    }
};

}  // namespace homeroom
