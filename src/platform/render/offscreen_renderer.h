#pragma once

#include <memory>

#include "platform/render/picture.h"

namespace homeroom::scene {
class World;
}

namespace homeroom::render {

/// The renderer with a context and a framebuffer of its own, for tools and benchmarks. It needs a display.
class OffscreenRenderer {
public:
    /// Throws if there is no OpenGL.
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer();

    /// Returns once the frame is finished.
    void Draw(const scene::World& world);
    /// The last frame.
    Picture Grab() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace homeroom::render
