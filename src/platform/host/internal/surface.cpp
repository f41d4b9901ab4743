#include "platform/host/internal/surface.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <QtGui/private/qrhi_p.h>

#include "platform/base/error_log.h"
#include "platform/host/internal/qt_application.h"

namespace homeroom::host {
namespace {

void FlushDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Qt 6.4 hands out its pooled resource update batches in turn, and each keeps a copy of every buffer that went through
/// it, at the largest size that ever came in that place. Whenever items come and go, the scene graph uploads all its
/// batches again in a new order, so the copies pile up: 15 MB in the first ten seconds of a morning, most of it while
/// the children arrive with their bubbles. Between frames no batch is in use, and trimming them lets the copies go; the
/// next frame allocates only what it uploads. Qt 6.4 has no public call for this (QRhi becomes public in Qt 6.6). It
/// also forgets the compiled shader stages that it keeps for making pipelines; Qt's program binaries on disk stand in.
void DropUploadCopies(QQuickWindow& window) {
    void* rhi = window.rendererInterface()->getResource(&window, QSGRendererInterface::RhiResource);
    if (rhi) static_cast<QRhi*>(rhi)->releaseCachedResources();
}

}  // namespace

class Surface::AnimationClock final : public QAnimationDriver {
public:
    void Advance(double seconds) {
        _seconds += seconds;
        if (isRunning()) advance();
    }

    qint64 Milliseconds() const { return qRound64(_seconds * 1000); }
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
    error_log::Guarded([this] { _backdrop.Draw(_window->size() * _window->effectiveDevicePixelRatio()); });
    _window->endExternalCommands();
}

}  // namespace homeroom::host
