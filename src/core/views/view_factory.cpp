/*
 * Passes each operation to whichever of the two pointers is set, so that factories and pools can
 * handle interface and world views alike.
 */
#include "core/views/view_factory.h"

#include "core/lifetime/disposer.h"
#include "platform/scene/world.h"
#include "platform/widgets/stage.h"

namespace homeroom {

bool OwnedView::IsDestroyed() const {
    return _widget ? _widget->IsDestroyed() : _sceneView->IsDestroyed();
}

void OwnedView::Destroy() const {
    _widget ? _widget->Destroy() : _sceneView->Destroy();
}

void OwnedView::DestroyWith(IDisposer& disposer) const {
    // The callback holds a copy, whose shared pointer keeps the view object alive until the
    // disposer runs it.
    OnDisposal(disposer, [view = *this] { view.Destroy(); });
}

void OwnedView::SetActive(bool active) const {
    _widget ? _widget->SetVisible(active) : _sceneView->Root().SetActive(active);
}

ViewParent OwnedView::Parent() const {
    return _widget ? ViewParent(_widget->Parent()) : ViewParent(_sceneView->Root().Parent());
}

void OwnedView::SetParent(const ViewParent& parent) const {
    if (const auto* item = std::get_if<widgets::Item>(&parent); item && _widget) {
        _widget->SetParent(*item);
    } else if (const auto* node = std::get_if<scene::Node>(&parent); node && _sceneView) {
        _sceneView->Root().SetParent(*node);
    } else if (!std::holds_alternative<std::monostate>(parent)) {
        // An item offered to a world view, or a node to an interface view, fails both tests above
        // and ends here, while an empty parent falls through silently.
        throw ArgumentException("Views of the interface and of the world cannot hold each other.");
    }
}

ViewParent OwnedView::CreateGroup(const std::string& name) const {
    if (_widget) return widgets::Stage::Current().CreateShelf(name);
    const scene::Node group = scene::World::Current().Root().AddChild(name);
    // Switched off before any view is placed beneath it.
    group.SetActive(false);
    return group;
}

}  // namespace homeroom
