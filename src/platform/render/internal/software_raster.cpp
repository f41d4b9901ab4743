#include "platform/render/internal/software_raster.h"

#include "platform/render/internal/meshes.h"

namespace homeroom::render {
namespace {

constexpr float Tiny = 1e-4F;
/// Fine enough to find an outline.
constexpr float OutlinePixelsPerMetre = 30;

std::vector<SurfacePoint> SurfaceOf(const scene::Part& part, size_t mesh) {
    const float radius = EdgeRadius(part, mesh);
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(part.Transform)));
    const Vector3 stretch = radius > 0 ? Vector3(1) : glm::max(part.Size, Tiny);
    std::vector<SurfacePoint> points;
    points.reserve(Meshes()[mesh].Vertices.size());
    for (const auto& [position, normal] : Meshes()[mesh].Vertices) {
        points.push_back({part.Transform * glm::vec4(position * (part.Size - 2 * radius) + normal * radius, 1),
                          glm::normalize(turnNormal * (normal / stretch))});
    }
    return points;
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

SoftwareRaster::SoftwareRaster(Quaternion view, const scene::Box& framed, glm::ivec2 size)
    : _size(size), _samples(static_cast<size_t>(size.x) * size.y) {
    const Vector2 fit = Vector2(size) / glm::max(Vector2(framed.Size()), Tiny);
    _samplesPerMetre = std::min(fit.x, fit.y);
    _turn = glm::mat3_cast(glm::conjugate(view)) * _samplesPerMetre;
    _shift = Vector3(Vector2(size) / 2.0F, 0) - framed.Center() * _samplesPerMetre;
}

scene::Box SoftwareRaster::Outline(const std::vector<scene::Part>& parts, Quaternion view) {
    const glm::mat3 turn = glm::mat3_cast(glm::conjugate(view));
    scene::Box outline;
    for (const scene::Part& part : parts) {
        for (const auto& point : SurfaceOf(part, MeshIndex(part, OutlinePixelsPerMetre)))
            outline.Add(turn * point.Position);
    }
    return outline;
}

void SoftwareRaster::Draw(const scene::Part& part) {
    const size_t mesh = MeshIndex(part, _samplesPerMetre);
    const std::vector<SurfacePoint> points = SurfaceOf(part, mesh);
    const std::vector<uint16_t>& indices = Meshes()[mesh].Indices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        Fill({points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]}, part);
    }
}

const SoftwareRaster::Sample& SoftwareRaster::At(glm::ivec2 sample) const {
    sample = glm::clamp(sample, glm::ivec2(0), _size - 1);
    return _samples[sample.y * _size.x + sample.x];
}

void SoftwareRaster::Fill(const std::array<SurfacePoint, 3>& corners, const scene::Part& part) {
    const glm::mat3 positions(corners[0].Position, corners[1].Position, corners[2].Position);
    const glm::mat3 normals(corners[0].Normal, corners[1].Normal, corners[2].Normal);
    const Vector3 a = Project(positions[0]);
    const Vector3 b = Project(positions[1]);
    const Vector3 c = Project(positions[2]);
    const float area = Cross(b - a, c - a);
    if (!(area > Tiny)) return;
    const glm::ivec2 min = glm::max(glm::min(a, glm::min(b, c)), 0.0F);
    const glm::ivec2 max = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _size - 1);
    for (int y = min.y; y <= max.y; ++y) {
        for (int x = min.x; x <= max.x; ++x) {
            const Vector3 at(x + 0.5F, y + 0.5F, 0);
            const Vector3 weights = Vector3(Cross(b - at, c - at), Cross(c - at, a - at), Cross(a - at, b - at)) / area;
            if (weights.x < -Tiny || weights.y < -Tiny || weights.z < -Tiny) continue;
            const float nearness = a.z + weights.y * (b.z - a.z) + weights.z * (c.z - a.z);
            Sample& sample = _samples[y * _size.x + x];
            if (nearness >= sample.Nearness) sample = {nearness, &part, {positions * weights, normals * weights}};
        }
    }
}

}  // namespace homeroom::render
