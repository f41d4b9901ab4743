#pragma once

#include <span>
#include <vector>

#include "platform/render/internal/gl_objects.h"
#include "platform/scene/model.h"

namespace homeroom::render {

/// Draws parts as instances of the primitives, one call for each mesh.
class PartBatch {
public:
    PartBatch();

    /// Draws, with the program in use, those of the parts that show in the region. They are placed in the world.
    /// `detail` below 1 makes curves coarser.
    void Draw(std::span<const scene::Part> parts, const Projection& projection, const Region& region, float detail = 1);

private:
    struct Instance {
        glm::mat3x4 Rows;
        glm::vec4 SizeAndRadius;
        homeroom::Color Color;
        float Shade;
    };

    struct MeshBuffers {
        GlObject Layout{GlObject::Kind::VertexArray};
        GlObject Vertices{GlObject::Kind::Buffer};
        GlObject Indices{GlObject::Kind::Buffer};
        GlObject InstanceBuffer{GlObject::Kind::Buffer};
        std::vector<Instance> Instances;
    };

    std::vector<MeshBuffers> _meshes;
};

}  // namespace homeroom::render
