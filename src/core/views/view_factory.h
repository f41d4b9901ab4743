#pragma once

#include <variant>

#include "core/views/scene_view.h"
#include "platform/widgets/view.h"

namespace homeroom {

/// An item for a view of the interface, a node for one in the world, or nothing for where such a view goes by default.
using ViewParent = std::variant<std::monostate, widgets::Item, scene::Node>;

/// Makes a fresh view, which is destroyed when the disposer ends. Bound by `BindViewFactory`.
template <class TView>
class IViewFactory {
public:
    virtual ~IViewFactory() = default;

    virtual TView& Instantiate(IDisposer& disposer, const ViewParent& parent, bool visible) = 0;

    TView& Instantiate(IDisposer& disposer, const ViewParent& parent = {}) {
        return Instantiate(disposer, parent, true);
    }
    TView& Instantiate(IDisposer& disposer, bool visible) { return Instantiate(disposer, {}, visible); }
};

/// Owns a view of either kind, and does what factories and pools do to both.
class OwnedView {
public:
    explicit OwnedView(std::shared_ptr<widgets::View> view) : _widget(std::move(view)) {}
    explicit OwnedView(std::shared_ptr<SceneView> view) : _sceneView(std::move(view)) {}

    bool IsDestroyed() const;
    void Destroy() const;
    void DestroyWith(IDisposer& disposer) const;
    void SetActive(bool active) const;
    ViewParent Parent() const;
    /// Does nothing for an empty parent. Throws `ArgumentException` for one of the other kind.
    void SetParent(const ViewParent& parent) const;
    /// A new parent of the view's kind, beneath which nothing shows.
    ViewParent CreateGroup(const std::string& name) const;

private:
    std::shared_ptr<widgets::View> _widget;
    std::shared_ptr<SceneView> _sceneView;
};

}  // namespace homeroom
