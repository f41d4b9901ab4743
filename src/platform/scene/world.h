#pragma once

#include <memory>
#include <vector>

#include "platform/scene/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/particles.h"

namespace homeroom::scene {

/// An active node's model with all that it inherits, as the renderer wants it.
struct Drawable {
    /// Of the node; never reused.
    uint64_t Id = 0;
    const scene::Model* Model = nullptr;
    Matrix Transform{1};
    float Opacity = 1;
    float Glow = 0;
    Color Tint{1, 1, 1, 0};
    const scene::Figure* Figure = nullptr;

    bool operator==(const Drawable&) const = default;
};

/// The scene tree, its camera and its particles.
class World {
public:
    explicit World(ModelLibrary& models = ModelLibrary::Shipped());
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// The newest living world. Throws if there is none.
    static World& Current();

    const Node& Root() const { return _root; }
    scene::Camera& Camera() { return _camera; }
    const scene::Camera& Camera() const { return _camera; }
    ModelLibrary& Models() const { return _models; }
    /// What shows where nothing is drawn.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    /// The active node whose tap box, or drawn model if its models take taps, is the first under a screen point; or an
    /// empty handle.
    Node Pick(Vector2 screenPoint) const;
    /// The active nodes that have a tap box, or whose models take taps.
    std::vector<Node> TapTargets() const;

    void Play(const Burst& burst);

    // The steps of a frame, in this order. The loop runs them, if there was one when the world was made.
    void Update(float deltaSeconds);
    void LateUpdate(float deltaSeconds);
    void FlushDestroyed();

    /// Scaled seconds since the world was made.
    double Time() const { return _time; }
    /// They last until the next call.
    const std::vector<Drawable>& Drawables() const;
    std::vector<Part> Particles() const;

private:
    friend class Node;
    friend struct NodeData;

    struct PlayingBurst {
        Burst Settings;
        double Start;
    };

    ModelLibrary& _models;
    scene::Camera _camera;
    Color _background = Color::FromRgb(0x8CCF55);
    double _time = 0;
    uint64_t _lastId = 0;
    Node _root;
    std::vector<Node> _updated;
    std::vector<Node> _doomed;
    std::vector<PlayingBurst> _bursts;
    mutable std::vector<Drawable> _drawables;
};

}  // namespace homeroom::scene
