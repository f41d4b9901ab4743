#pragma once

#include <QCoreApplication>
#include <QQuickWindow>
#include <chrono>
#include <thread>

#include "platform/host/internal/surface.h"

namespace homeroom {

/// A test of `Base` (an `EngineTest`) in a window that is shown, which draws its frames as the player's does.
template <class Base>
class ShownWindow : public Base {
protected:
    void SetUp() override {
        this->Options().Windowed = true;
        this->Start();
        for (int wait = 0; wait < 500 && !this->Engine().Surface().Window().isExposed(); ++wait)
            Frames(1);
        ASSERT_TRUE(this->Engine().Surface().Window().isExposed());
    }

    /// As the program's own loop does: the desktop's news, and what other threads deliver, come as Qt's events.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) {
            QCoreApplication::processEvents();
            this->RunFrames();
            if (_pauseBetweenFrames.count() > 0) std::this_thread::sleep_for(_pauseBetweenFrames);
        }
    }

    /// Lets other threads work between frames, as the time between a window's frames does.
    std::chrono::milliseconds _pauseBetweenFrames{};
};

}  // namespace homeroom
