#pragma once

#include <QSize>
#include <chrono>
#include <functional>
#include <memory>

class QQuickWindow;

namespace homeroom::host {

/// What is drawn beneath the interface. Both are called with the OpenGL context current.
struct Backdrop {
    std::function<void(QSize pixels)> Draw;
    /// The context is about to go.
    std::function<void()> Release;
};

/// A Qt Quick window whose animations follow our frames instead of Qt's timers. One exists at a time.
class Surface {
public:
    virtual ~Surface();

    QQuickWindow& Window() { return *_window; }
    void SetBackdrop(Backdrop backdrop) { _backdrop = std::move(backdrop); }

    /// Deletes the items that were let go and moves the animations on.
    void Advance(double seconds);
    /// Moves the animations on alone, as in the middle of a frame, whose items let go may still be in use.
    void MoveAnimations(double seconds);
    /// The sum of all `Advance` calls.
    std::chrono::milliseconds Elapsed() const;

    /// Lays the interface out and, where there is a screen, draws the frame.
    virtual void Present() = 0;

protected:
    Surface();
    void OpenWindow(std::unique_ptr<QQuickWindow> window);
    void CloseWindow();

private:
    class AnimationClock;

    void DrawBackdrop();

    std::unique_ptr<AnimationClock> _clock;
    Backdrop _backdrop;
    std::unique_ptr<QQuickWindow> _window;
};

}  // namespace homeroom::host
