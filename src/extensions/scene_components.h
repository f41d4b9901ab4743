#pragma once

namespace homeroom {

namespace scene {
class Node;
}

// Each of these lasts as long as its node.

/// Gives the node the camera's rotation after every frame's updates, so that its front faces the player.
void AddLookAtCamera(const scene::Node& node);

/// Spins the node about its own Z axis, in scaled time.
void AddSceneObjectRotation(const scene::Node& node, float degreesPerSecond = 20);

}  // namespace homeroom
