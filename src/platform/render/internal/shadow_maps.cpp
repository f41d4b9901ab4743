#include "platform/render/internal/shadow_maps.h"

#include "platform/render/internal/lighting.h"

namespace homeroom::render {
namespace {

constexpr float Reach = 120;
constexpr float SceneryTexelsPerMetre = 50;
constexpr float MovingTexelsPerPixel = 0.9F;
constexpr float MaxMovingTexelsPerMetre = 60;
/// The heights between which things receive shadows.
constexpr float Lowest = -0.5F;
constexpr float Highest = 9;
constexpr float BlurTexels = 0.9F;
/// Smaller moving parts add nothing to the outline of a shadow.
constexpr float SmallestMovingCaster = 0.27F;
constexpr float SceneryDetail = 0.5F;
constexpr float MovingDetail = 0.55F;

/// Looks along the sunlight, upright as the camera is, so that the view's footprint wastes few texels.
Quaternion SunRotation(Quaternion cameraRotation) {
    const Vector3 up = glm::normalize(glm::cross(lighting::Sun, cameraRotation * Vector3(1, 0, 0)));
    return glm::quat_cast(glm::mat3(glm::cross(up, lighting::Sun), up, lighting::Sun));
}

/// The finest projection, from `texelsPerMetre` down, under which the view fits into `size` texels.
Projection Fit(Quaternion sun, float texelsPerMetre, glm::ivec2 size, const Projection& view, const Region& region) {
    for (;; texelsPerMetre *= 0.75F) {
        const Projection projection(sun, texelsPerMetre, Reach);
        if (glm::all(glm::lessThan(view.CoverOn(projection, region, Lowest, Highest).Size(), size))) return projection;
    }
}

scene::Matrix ToTexture(const Projection& projection, glm::ivec2 origin, glm::ivec2 size) {
    const Vector2 scale = 1.0F / Vector2(size);
    return scene::Compose(Vector3(-Vector2(origin) * scale, 0), {1, 0, 0, 0}, Vector3(scale, 1)) * projection.ToSheet();
}

}  // namespace

void ShadowMaps::Aim(Quaternion cameraRotation, const Projection& view, const Region& region) {
    const Quaternion sun = SunRotation(cameraRotation);
    const Projection projection = Fit(sun, SceneryTexelsPerMetre, SceneryMapSize - 2 * TileSize, view, region);
    if (std::exchange(_sceneryProjection, projection) != projection) _ledger.ForgetAll();
    _sceneryRegion = view.CoverOn(_sceneryProjection, region, Lowest, Highest);
    const float movingDensity = std::min(view.PixelsPerMetre() * MovingTexelsPerPixel, MaxMovingTexelsPerMetre);
    _movingProjection = Fit(sun, movingDensity, MovingMapSize - 1, view, region);
    _movingRegion = view.CoverOn(_movingProjection, region, Lowest, Highest);
}

void ShadowMaps::Forget(const scene::Box& changed) {
    _ledger.Forget(_sceneryProjection.Cover(changed));
}

void ShadowMaps::DrawScenery(const Stage& stage) {
    for (const Region& region : _ledger.Claim(_sceneryRegion)) {
        _sceneryMap.Bind(_ledger.Stored(region));
        Draw(stage.Scenery(_sceneryProjection, region), _sceneryProjection, region, SceneryDetail);
    }
}

void ShadowMaps::DrawMoving(std::vector<scene::Part> parts) {
    std::erase_if(parts, [](const scene::Part& part) {
        return std::max({part.Size.x, part.Size.y, part.Size.z}) < SmallestMovingCaster;
    });
    _movingMap.Bind({{0, 0}, _movingRegion.Size()});
    Draw(std::move(parts), _movingProjection, _movingRegion, MovingDetail);
}

void ShadowMaps::Draw(std::vector<scene::Part> parts, const Projection& projection, const Region& region,
                      float detail) {
    std::erase_if(parts, [](const scene::Part& part) { return !part.CastsShadow; });
    Gl().glClear(GL_DEPTH_BUFFER_BIT);
    Gl().glEnable(GL_POLYGON_OFFSET_FILL);
    Gl().glPolygonOffset(2, 2);
    _depthProgram.Use();
    _depthProgram.Set("toClip", projection.ToClip(region));
    _batch.Draw(parts, projection, region, detail);
    Gl().glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMaps::Offer(const Program& program) const {
    program.SetTexture("shadows", 0, _sceneryMap.Depth());
    program.SetTexture("movingShadows", 1, _movingMap.Depth());
    program.Set("toShadow", ToTexture(_sceneryProjection, {0, 0}, SceneryMapSize));
    program.Set("toMovingShadow", ToMovingMap());
    program.Set("blur", Vector2(1, 0.4F) * BlurTexels / Vector2(SceneryMapSize));
}

scene::Matrix ShadowMaps::ToMovingMap() const {
    return ToTexture(_movingProjection, _movingRegion.Min, MovingMapSize);
}

}  // namespace homeroom::render
