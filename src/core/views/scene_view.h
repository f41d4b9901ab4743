#pragma once

#include "platform/rx/disposable.h"
#include "platform/scene/node.h"

namespace homeroom {

/// The base of a view in the world, as `widgets::View` is of one in the interface. Its node ends with it.
class SceneView {
public:
    explicit SceneView(scene::Node root) : _root(std::move(root)) {}
    SceneView(const SceneView&) = delete;
    SceneView& operator=(const SceneView&) = delete;
    virtual ~SceneView() { Destroy(); }

    const scene::Node& Root() const { return _root; }
    /// For the view's own tweens, timers and subscriptions, which may then capture `this`.
    IDisposer& Lifetime() { return _lifetime; }

    bool IsDestroyed() const { return _lifetime.IsDisposed() || _root.IsDestroyed(); }
    void Destroy() const {
        _lifetime.Dispose();
        if (_root) _root.Destroy();
    }

private:
    scene::Node _root;
    rx::CompositeDisposable _lifetime;
};

}  // namespace homeroom
