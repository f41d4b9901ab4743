/*
 * Groups parts by mesh and draws each group with one instanced call. The constructor gives each
 * mesh its own vertex array and static buffers, plus an instance buffer that is refilled whenever
 * the mesh is drawn. A draw first sorts the visible parts into the lists of instances, then
 * uploads, draws and empties each list. The order of `Meshes()` ties the two steps together, since
 * one index serves both it and `_meshes`.
 */
#include "platform/render/internal/part_batch.h"

#include "platform/render/internal/meshes.h"

namespace homeroom::render {
namespace {

template <class T>
void Upload(GLenum target, const GlObject& buffer, const std::vector<T>& items, GLenum usage) {
    Gl().glBindBuffer(target, buffer.Name());
    Gl().glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// Declares tightly packed attributes of so many floats each.
void DeclareAttributes(GLuint location, std::initializer_list<int> floatCounts, GLsizei stride, GLuint divisor) {
    size_t offset = 0;
    for (const int count : floatCounts) {
        Gl().glEnableVertexAttribArray(location);
        Gl().glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        Gl().glVertexAttribDivisor(location++, divisor);
        offset += count * sizeof(float);
    }
}

}  // namespace

PartBatch::PartBatch() {
    for (const Mesh& mesh : Meshes()) {
        const MeshBuffers& buffers = _meshes.emplace_back();
        Gl().glBindVertexArray(buffers.Layout.Name());
        // The vertex array records this binding, so it must be bound first; drawing then needs no
        // index buffer of its own.
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers.Indices, mesh.Indices, GL_STATIC_DRAW);
        Upload(GL_ARRAY_BUFFER, buffers.Vertices, mesh.Vertices, GL_STATIC_DRAW);
        DeclareAttributes(0, {3, 3}, sizeof(Vertex), 0);
        // An attribute keeps the buffer bound when it is declared, hence the switch between the
        // two declarations.
        Gl().glBindBuffer(GL_ARRAY_BUFFER, buffers.InstanceBuffer.Name());
        // The matrix takes locations 2 to 4, one for each row of the transform; size and radius,
        // colour and shade follow at 5, 6 and 7.
        DeclareAttributes(2, {4, 4, 4, 4, 4, 1}, sizeof(Instance), 1);
    }
    Gl().glBindVertexArray(0);
}

void PartBatch::Draw(std::span<const scene::Part> parts, const Projection& projection, const Region& region,
                     float detail) {
    for (const scene::Part& part : parts) {
        if (!projection.Cover(scene::Box::Around(Vector3(0), part.Size), part.Transform).Overlaps(region)) continue;
        // The length of the first column stands for the whole scale, so an enlarged part gets a
        // finer mesh.
        const float scale = glm::length(Vector3(part.Transform[0]));
        const size_t mesh = MeshIndex(part, projection.PixelsPerMetre() * scale * detail);
        _meshes[mesh].Instances.push_back(
            {glm::transpose(part.Transform), {part.Size, EdgeRadius(part, mesh)}, part.Color, part.Shade});
    }
    for (size_t i = 0; i < _meshes.size(); ++i) {
        MeshBuffers& mesh = _meshes[i];
        if (mesh.Instances.empty()) continue;
        Gl().glBindVertexArray(mesh.Layout.Name());
        Upload(GL_ARRAY_BUFFER, mesh.InstanceBuffer, mesh.Instances, GL_STREAM_DRAW);
        Gl().glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(Meshes()[i].Indices.size()), GL_UNSIGNED_SHORT,
                                     nullptr, static_cast<GLsizei>(mesh.Instances.size()));
        // Clearing leaves the list's memory for the next draw, and keeps these parts out of it.
        mesh.Instances.clear();
    }
}

}  // namespace homeroom::render
