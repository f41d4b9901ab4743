/*
 * Rasterises parts on the processor, keeping the nearest surface at each pixel centre. The
 * constructor fits a box, given in the view's axes as `Outline` returns it, into the picture.
 * `Add` then collects parts, and `Scan` draws those that touch a band of rows, so a picture can be
 * made in bands. Only pointers to the parts are kept, so they must outlive the scans and any use
 * of the samples.
 */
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
    // Without a radius the cube is stretched by the part's size, and its normals need the inverse
    // of that; the lower bound avoids dividing by zero for a flat part.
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

/// The first and the last number of steps, up to `limit`, after which none of a triangle's weights is negative.
std::pair<int, int> StepsInside(Vector3 weights, Vector3 step, int limit) {
    float first = 0;
    auto last = static_cast<float>(limit);
    for (int i = 0; i < 3; ++i) {
        // The slight tolerance lets neighbouring triangles both claim a pixel on their common
        // edge, so no gap opens there.
        const float shortfall = -Tiny - weights[i];
        if (step[i] > 0) {
            first = std::max(first, shortfall / step[i]);
        } else if (step[i] < 0) {
            last = std::min(last, shortfall / step[i]);
        } else if (shortfall > 0) {
            last = -1;
        }
    }
    if (first > last) return {0, -1};
    // A weight of -0.25 that grows by 0.1 a step turns inside after 2.5 steps, so the first is 3.
    // If no whole step lies between the bounds, the first exceeds the last and the caller's loop
    // does not run.
    return {static_cast<int>(std::ceil(first)), static_cast<int>(last)};
}

}  // namespace

SoftwareRaster::SoftwareRaster(Quaternion view, const scene::Box& framed, glm::ivec2 size, Keep keep)
    : _keep(keep), _max(size - 1) {
    const Vector2 fit = Vector2(size) / glm::max(Vector2(framed.Size()), Tiny);
    // The smaller scale fits both directions and keeps the proportions.
    _samplesPerMetre = std::min(fit.x, fit.y);
    _turn = glm::mat3_cast(glm::conjugate(view)) * _samplesPerMetre;
    // Puts the middle of the box at the middle of the picture, and at nearness 0.
    _shift = Vector3(Vector2(size) / 2.0F, 0) - framed.Center() * _samplesPerMetre;
}

scene::Box SoftwareRaster::Outline(const std::vector<scene::Part>& parts, Quaternion view) {
    const glm::mat3 turn = glm::mat3_cast(glm::conjugate(view));
    scene::Box outline;
    for (const scene::Part& part : parts) {
        for (const auto& point : SurfaceOf(part, MeshIndex(part, OutlinePixelsPerMetre))) {
            outline.Add(turn * point.Position);
        }
    }
    return outline;
}

void SoftwareRaster::Add(const scene::Part& part) {
    const scene::Box box = scene::Box::Around(Vector3(0), part.Size).Transformed(scene::Matrix(_turn) * part.Transform);
    // The box was turned and scaled but not shifted, so the shift is added to its rows here.
    _parts.push_back({&part, box.Min.y + _shift.y, box.Max.y + _shift.y});
}

void SoftwareRaster::Scan(int firstRow, int rowCount) {
    _min.y = firstRow;
    _max.y = firstRow + rowCount - 1;
    // The size depends on `_max`, so the band must be set first. The lowest value lets any surface
    // win an empty pixel.
    _nearness.assign(IndexOf(_max) + 1, std::numeric_limits<float>::lowest());
    if (_keep == Keep::Surfaces) _samples.assign(_nearness.size(), {});
    for (const auto& [part, lowestRow, highestRow] : _parts) {
        // Row y reaches from y to y + 1, hence the one added to the last row.
        if (highestRow >= _min.y && lowestRow <= _max.y + 1) Draw(*part);
    }
}

void SoftwareRaster::Draw(const scene::Part& part) {
    const size_t mesh = MeshIndex(part, _samplesPerMetre);
    const std::vector<SurfacePoint> points = SurfaceOf(part, mesh);
    const std::vector<uint16_t>& indices = Meshes()[mesh].Indices;
    for (size_t i = 0; i < indices.size(); i += 3) {
        Fill({points[indices[i]], points[indices[i + 1]], points[indices[i + 2]]}, part);
    }
}

void SoftwareRaster::Fill(const std::array<SurfacePoint, 3>& corners, const scene::Part& part) {
    const glm::mat3 positions(corners[0].Position, corners[1].Position, corners[2].Position);
    const glm::mat3 normals(corners[0].Normal, corners[1].Normal, corners[2].Normal);
    const Vector3 a = Project(positions[0]);
    const Vector3 b = Project(positions[1]);
    const Vector3 c = Project(positions[2]);
    const float area = Cross(b - a, c - a);
    // This is twice the signed area, so triangles facing away and those seen edge-on drop out; the
    // negated test also rejects NaN.
    if (!(area > Tiny)) return;
    const glm::ivec2 min = glm::max(glm::ivec2(glm::min(a, glm::min(b, c))), _min);
    const glm::ivec2 max = glm::min(glm::ivec2(glm::max(a, glm::max(b, c))), _max);
    // Each weight changes by a constant amount from one pixel to the next, so a row needs its
    // weights worked out only at its start.
    const Vector3 step = Vector3(b.y - c.y, c.y - a.y, a.y - b.y) / area;
    for (int y = min.y; y <= max.y; ++y) {
        const Vector3 at(min.x + 0.5F, y + 0.5F, 0);
        const Vector3 start = Vector3(Cross(b - at, c - at), Cross(c - at, a - at), Cross(a - at, b - at)) / area;
        const auto [first, last] = StepsInside(start, step, max.x - min.x);
        const size_t row = IndexOf({min.x, y});
        for (int i = first; i <= last; ++i) {
            const Vector3 weights = start + step * static_cast<float>(i);
            // The weights add up to 1, so the first is implied. Greater means closer to the
            // viewer.
            const float nearness = a.z + weights.y * (b.z - a.z) + weights.z * (c.z - a.z);
            // On a tie the later triangle replaces the earlier one.
            if (nearness < _nearness[row + i]) continue;
            _nearness[row + i] = nearness;
            // Position and normal are blended in world space; the blended normal can be shorter
            // than 1.
            if (_keep == Keep::Surfaces) _samples[row + i] = {&part, {positions * weights, normals * weights}};
        }
    }
}

}  // namespace homeroom::render
