#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/widgets/inspection.h"

namespace homeroom::scene {
class World;
}

namespace homeroom::playtest {

using Target = widgets::TapTarget;

/// The nodes that a tap would reach: on the screen, and covered neither by a widget nor by each other.
/// Names that repeat are numbered from 0: "trash[2]". Given a name ("trash"), only the nodes of that name are looked
/// at.
std::vector<Target> WorldTargets(const scene::World& world, const widgets::Stage& stage,
                                 std::optional<std::string_view> only = std::nullopt);

}  // namespace homeroom::playtest
