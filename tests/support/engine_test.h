#pragma once

#include <gmock/gmock.h>

#include "playtest/driver.h"

namespace homeroom {

/// A test with a whole engine in a fresh data folder, and the driver's steps: `Tap`, `Until`, `Wait`, `Sees`, `Get`.
/// Prepare the folder and `Options()`, then call `Start`. An unexpected error line fails the test.
class EngineTest : public testing::Test, protected playtest::Driver {
protected:
    explicit EngineTest(host::GameFactory makeGame = {}) : Driver({}, std::move(makeGame)) {}

    /// Quits the game. A fixture that overrides it calls it too.
    void TearDown() override;

    /// The files of the data folder. Reading waits for the game's writes; a missing file is empty.
    void WriteFile(const std::string& name, std::string_view bytes);
    std::string ReadFile(const std::string& name);

    /// What the device stand-ins were told: "shell: open https://example.org/".
    const std::deque<std::string>& Journal() { return Get<device::StandInControl>().Journal(); }

    /// For the test's own subscriptions. It ends before the game does.
    rx::CompositeDisposable _subscriptions;
};

}  // namespace homeroom
