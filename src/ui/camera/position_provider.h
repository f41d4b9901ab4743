#pragma once

#include <functional>

#include "platform/math/geometry.h"

namespace homeroom {

/// Answers where something is now. It is handed to the camera and to arrows, so it must stay safe to call after that
/// thing is gone: capture a node's handle or a value, never `this`.
using PositionProvider = std::function<Vector3()>;

inline PositionProvider PositionContainer(Vector3 position) {
    return [position] { return position; };
}

/// Follows a scene node, and stays where that was last seen.
template <class Node>
PositionProvider TransformPositionProvider(Node node) {
    return [node, last = node.Position()]() mutable { return last = node ? node.Position() : last; };
}

inline PositionProvider OffsetPositionProvider(PositionProvider decorated, Vector3 offset) {
    return [decorated = std::move(decorated), offset] { return decorated() + offset; };
}

}  // namespace homeroom
