#pragma once

#include <memory>

namespace homeroom::scene {
class World;
}

namespace homeroom::render {

/// Draws worlds with OpenGL ES 3. Make, use and destroy it with one and the same context current.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Fills the bound draw framebuffer, of that size in pixels, with what the world's camera sees.
    /// Only its colour is written; it is left bound, with depth test, culling, blending and scissor off.
    void Draw(const scene::World& world, int width, int height);

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace homeroom::render
