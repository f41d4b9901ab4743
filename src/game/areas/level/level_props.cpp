/*
 * Adds the children with the prop's model, each at its spot's position and yaw, all sharing the
 * prop's scale.
 */
#include "game/areas/level/level_props.h"

namespace homeroom {

void AddProp(const scene::Node& parent, const Prop& prop) {
    for (const Spot& spot : prop.At) {
        parent.AddChild(prop.Model, prop.Model, spot.Position, spot.Yaw).SetLocalScale(prop.Scale);
    }
}

}  // namespace homeroom
