/*
 * Places new views: an interface file is loaded onto the current stage and a world view gets a new
 * node, both under the given parent or a default one.
 */
#include "core/views/view_bindings.h"

#include "platform/scene/world.h"
#include "platform/widgets/stage.h"

namespace homeroom::detail {
namespace {

template <class T>
T ParentOr(const ViewParent& parent, const T& fallback) {
    if (std::holds_alternative<std::monostate>(parent)) return fallback;
    if (const T* given = std::get_if<T>(&parent)) return *given;
    // Only the other kind of parent gets this far, and the throw comes before anything is loaded
    // or added.
    throw ArgumentException("Views of the interface and of the world cannot hold each other.");
}

}  // namespace

widgets::Instance LoadViewFile(std::string_view file, const ViewParent& parent) {
    return widgets::Stage::Current().Load(file, ParentOr(parent, widgets::Item()));
}

void PrepareViewFile(std::string_view file, int count) {
    // Preparing only saves time later, so without a stage it is skipped.
    if (widgets::Stage::Exists()) widgets::Stage::Current().Prepare(file, count);
}

scene::Node CreateViewNode(std::string name, std::string_view model, const ViewParent& parent) {
    return ParentOr(parent, scene::World::Current().Root()).AddChild(std::move(name), model);
}

}  // namespace homeroom::detail
