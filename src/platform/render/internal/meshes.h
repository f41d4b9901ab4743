#pragma once

#include <vector>

#include "platform/scene/model.h"

namespace homeroom::render {

/// In a cube of size 1. A part places it at `Position * (Size - 2 * Radius) + Normal * Radius`.
struct Vertex {
    Vector3 Position;
    Vector3 Normal;
};

struct Mesh {
    std::vector<Vertex> Vertices;
    std::vector<uint16_t> Indices;
};

/// Every primitive at every level of detail.
const std::vector<Mesh>& Meshes();

/// The index of the coarsest mesh that looks smooth when a metre of the part covers so many pixels.
size_t MeshIndex(const scene::Part& part, float pixelsPerMetre);
/// The radius to place that mesh with: none where a plain box stands in for a rounded one.
float EdgeRadius(const scene::Part& part, size_t meshIndex);

}  // namespace homeroom::render
