/*
 * Sets up Qt's application, a surface and a context, then draws into a target of its own that
 * `Grab` reads back. Each call makes the context current first, since another may have been made
 * so in between.
 */
#include "platform/render/offscreen_renderer.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>

#include "platform/base/errors.h"
#include "platform/host/internal/qt_application.h"
#include "platform/render/internal/gl_objects.h"
#include "platform/render/renderer.h"

namespace homeroom::render {

// Members go in reverse order, so the renderer and the target are destroyed while the context
// still exists.
struct OffscreenRenderer::State {
    QOffscreenSurface Surface;
    QOpenGLContext Context;
    std::optional<Target> Output;
    render::Renderer Renderer;
};

OffscreenRenderer::OffscreenRenderer(int width, int height) {
    host::EnsureQtApplication();
    _state = std::make_unique<State>();
    _state->Surface.create();
    if (!_state->Context.create() || !_state->Context.makeCurrent(&_state->Surface)) {
        throw Exception("OpenGL is not available: is there a display?");
    }
    // Waits for a current context, which is why the target is optional.
    _state->Output.emplace(Target::Kind::Picture, glm::ivec2(width, height));
}

// The members are destroyed after this body, and OpenGL objects can be freed only in a current
// context.
OffscreenRenderer::~OffscreenRenderer() {
    _state->Context.makeCurrent(&_state->Surface);
}

void OffscreenRenderer::Draw(const scene::World& world) {
    _state->Context.makeCurrent(&_state->Surface);
    // The renderer draws into whichever framebuffer is bound when it is called.
    Gl().glBindFramebuffer(GL_FRAMEBUFFER, _state->Output->Framebuffer());
    _state->Renderer.Draw(world, _state->Output->Size().x, _state->Output->Size().y);
    Gl().glFinish();
}

Picture OffscreenRenderer::Grab() const {
    _state->Context.makeCurrent(&_state->Surface);
    const glm::ivec2 size = _state->Output->Size();
    Picture picture{size.x, size.y, std::vector<uint8_t>(size_t{4} * size.x * size.y)};
    Gl().glBindFramebuffer(GL_FRAMEBUFFER, _state->Output->Framebuffer());
    for (int y = 0; y < size.y; ++y) {
        // OpenGL counts rows from the bottom and a picture from the top: at height 100, the first
        // row comes from row 99.
        Gl().glReadPixels(0, size.y - 1 - y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                          &picture.Pixels[size_t{4} * size.x * y]);
    }
    return picture;
}

}  // namespace homeroom::render
