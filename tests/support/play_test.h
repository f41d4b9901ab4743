#pragma once

#include "app/application/application_service.h"
#include "app/composition/game.h"
#include "platform/host/scene_loader.h"
#include "support/engine_test.h"

namespace homeroom {

/// A root's text as the savegame files hold it, under that version.
std::string Enveloped(std::string_view root, int version);

/// A test of the real game, with its real composition, views and stand-ins.
class PlayTest : public EngineTest {
protected:
    static constexpr double Hour = 3600;
    static constexpr double WholeDay = 24 * Hour;

    explicit PlayTest(host::GameFactory makeGame = MakeGame) : EngineTest(std::move(makeGame)) {}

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

    /// Waits for a reload to begin, and then for its end.
    void UntilReloaded() {
        Until([this] { return Get<host::SceneLoader>().IsBusy(); });
        UntilLevel();
    }

    /// Quits, starts again that much later, and waits for the level.
    void RestartLevel(double secondsAway = 0) {
        Restart(secondsAway);
        UntilLevel();
    }

    /// Taps a target as soon as it is within reach.
    void TapWhenReady(std::string_view name) {
        Until(name);
        Tap(name);
    }

    /// Quits, and leaves only the preferences in the data folder.
    void ClearSavegames();

    /// So that no income and no exam get in the way.
    void StopClock();

    /// What the first text on the screen that holds `words` says after them; empty if none holds them.
    std::string ShownAfter(std::string_view words);
    /// Whether the stack holds a panel with that in its name.
    bool IsOpen(std::string_view panel);
    double Cash();
    double Gems();
    double Reputation();
};

}  // namespace homeroom
