/*
 * Owns the window and an animation driver whose time moves only when it is told to. A derived
 * class opens its window with `OpenWindow` and closes it with `CloseWindow` in its destructor,
 * while what the window needs still exists. The window's signals draw the backdrop, trim the
 * upload copies after a swapped frame, and release the backdrop when the scene graph goes.
 */
#include "platform/host/internal/surface.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QQuickWindow>

#include "platform/base/error_log.h"
#include "platform/host/internal/qt_application.h"
#include "platform/host/internal/upload_copies.h"

namespace homeroom::host {
namespace {

// Objects given to `deleteLater` wait for the event loop, and `processEvents` passes them over, so
// their deletion is sent by hand.
void FlushDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class Surface::AnimationClock final : public QAnimationDriver {
public:
    void Advance(double seconds) {
        _seconds += seconds;
        if (isRunning()) advance();
    }

    // Rounds the sum, not the steps: three frames of 1/60 s read 17, 33 and 50.
    qint64 Milliseconds() const { return qRound64(_seconds * 1000); }
    // Qt counts from the driver's start: if it started at 2000, a clock at 2500 reads 500.
    qint64 elapsed() const override { return Milliseconds() - _startedAt; }

private:
    void start() override {
        _startedAt = Milliseconds();
        QAnimationDriver::start();
    }

    double _seconds = 0;
    qint64 _startedAt = 0;
};

Surface::Surface() {
    EnsureQtApplication();
    _clock = std::make_unique<AnimationClock>();
    _clock->install();
}

Surface::~Surface() = default;

void Surface::Advance(double seconds) {
    FlushDeferredDeletes();
    MoveAnimations(seconds);
}

void Surface::MoveAnimations(double seconds) {
    _clock->Advance(seconds);
}

std::chrono::milliseconds Surface::Elapsed() const {
    return std::chrono::milliseconds(_clock->Milliseconds());
}

void Surface::OpenWindow(std::unique_ptr<QQuickWindow> window) {
    _window = std::move(window);
    QObject::connect(_window.get(), &QQuickWindow::beforeRenderPassRecording, [this] { DrawBackdrop(); });
    QObject::connect(_window.get(), &QQuickWindow::frameSwapped, [this] { DropUploadCopies(*_window); });
    QObject::connect(_window.get(), &QQuickWindow::sceneGraphInvalidated, [this] {
        if (_backdrop.Release) _backdrop.Release();
    });
}

void Surface::CloseWindow() {
    FlushDeferredDeletes();
    _window.reset();
}

void Surface::DrawBackdrop() {
    if (!_backdrop.Draw) return;
    _window->beginExternalCommands();
    // The size is in device pixels: 450 by 800 at a ratio of 2 gives 900 by 1600.
    error_log::Guarded([this] { _backdrop.Draw(_window->size() * _window->effectiveDevicePixelRatio()); });
    _window->endExternalCommands();
}

}  // namespace homeroom::host
