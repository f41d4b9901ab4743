/*
 * Runs a Qt Quick window without showing it, driving the scene graph by hand through a render
 * control. `Present` only handles events and lays the items out. The first `Grab` sets up OpenGL
 * with a framebuffer of the window's size, and each `Grab` draws into that and reads it back.
 */
#include "platform/host/internal/offscreen_surface.h"

#include <QCoreApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QQuickGraphicsDevice>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickRenderTarget>
#include <QQuickWindow>

#include "platform/base/errors.h"

namespace homeroom::host {

struct OffscreenSurface::Graphics {
    QOffscreenSurface Surface;
    QOpenGLContext Context;
    std::optional<QOpenGLFramebufferObject> Target;

    bool MakeCurrent() { return Context.makeCurrent(&Surface); }
};

OffscreenSurface::OffscreenSurface(QSize size) : _control(std::make_unique<QQuickRenderControl>()) {
    OpenWindow(std::make_unique<QQuickWindow>(_control.get()));
    Window().resize(size);
    Window().contentItem()->setSize(size);
}

OffscreenSurface::~OffscreenSurface() {
    if (_graphics) {
        // Deleting the framebuffer needs its context current. Invalidating then frees the scene
        // graph's resources while the context still exists, and the window goes before the control
        // that it draws through.
        _graphics->MakeCurrent();
        _graphics->Target.reset();
    }
    _control->invalidate();
    CloseWindow();
}

void OffscreenSurface::Present() {
    QCoreApplication::processEvents();
    _control->polishItems();
}

QImage OffscreenSurface::Grab() {
    if (!_graphics) StartGraphics();
    _graphics->MakeCurrent();
    _control->polishItems();
    _control->beginFrame();
    _control->sync();
    _control->render();
    _control->endFrame();
    // Rendering may leave another context current, or none, and reading the framebuffer needs this
    // one.
    _graphics->MakeCurrent();
    return _graphics->Target->toImage().convertToFormat(QImage::Format_RGB32);
}

void OffscreenSurface::StartGraphics() {
    auto graphics = std::make_unique<Graphics>();
    graphics->Surface.create();
    if (!graphics->Context.create() || !graphics->MakeCurrent()) {
        throw InvalidOperationException("Drawing needs a display with OpenGL, such as the one xvfb-run provides.");
    }
    Window().setGraphicsDevice(QQuickGraphicsDevice::fromOpenGLContext(&graphics->Context));
    if (!_control->initialize()) throw InvalidOperationException("Qt Quick cannot draw with this OpenGL.");

    graphics->MakeCurrent();
    graphics->Target.emplace(Window().size());
    Window().setRenderTarget(QQuickRenderTarget::fromOpenGLTexture(graphics->Target->texture(), Window().size()));
    // Kept only now: if a step above throws, `_graphics` stays null and the next `Grab` starts
    // over.
    _graphics = std::move(graphics);
}

}  // namespace homeroom::host
