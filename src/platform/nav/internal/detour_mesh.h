#pragma once

#include <recastnavigation/DetourNavMesh.h>

namespace homeroom::nav::internal {

/// What a crowd needs of a baked mesh.
struct DetourMesh {
    dtNavMesh* NavMesh = nullptr;
    float FloorHeight = 0;
};

}  // namespace homeroom::nav::internal
