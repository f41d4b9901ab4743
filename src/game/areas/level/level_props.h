#pragma once

#include <ranges>

#include "game/areas/level/ground_plan.h"
#include "platform/scene/node.h"

namespace homeroom {

/// Gives `parent` one child for each of the prop's spots.
void AddProp(const scene::Node& parent, const Prop& prop);

void AddProps(const scene::Node& parent, const std::ranges::range auto& props) {
    for (const Prop& prop : props) {
        AddProp(parent, prop);
    }
}

}  // namespace homeroom
