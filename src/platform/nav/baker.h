#pragma once

#include <vector>

namespace homeroom::nav {

struct Geometry;

/// The single tile of a Detour mesh, with its floor at height 0. Throws `ArgumentException` if it would be empty.
std::vector<unsigned char> BakeTile(const Geometry& geometry);

}  // namespace homeroom::nav
