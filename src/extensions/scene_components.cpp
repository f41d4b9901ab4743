/*
 * Rotates nodes frame by frame through subscriptions that are tied to the node's lifetime.
 */
#include "extensions/scene_components.h"

#include "platform/scene/world.h"

namespace homeroom {

void AddLookAtCamera(const scene::Node& node) {
    const scene::Camera& camera = scene::World::Current().Camera();
    node.OnLateUpdate().Subscribe([node, &camera] { node.SetRotation(camera.Rotation()); }).AddTo(node.Lifetime());
}

void AddSceneObjectRotation(const scene::Node& node, float degreesPerSecond) {
    node.OnUpdate()
        .Subscribe([node, degreesPerSecond](float seconds) {
            // The turn scales with the frame's length: 20 degrees per second over 0.5 seconds adds
            // 10. Normalizing keeps rounding errors from building up.
            node.SetLocalRotation(
                glm::normalize(node.LocalRotation() * scene::FromEuler({0, 0, degreesPerSecond * seconds})));
        })
        .AddTo(node.Lifetime());
}

}  // namespace homeroom
