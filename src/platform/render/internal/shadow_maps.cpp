#include "platform/render/internal/shadow_maps.h"

#include <bit>

#include "platform/render/internal/lighting.h"

namespace homeroom::render {
namespace {

constexpr int TileSize = 256;
constexpr int SceneryMapHeight = 4096;
constexpr int MovingMapHeight = 2048;
/// The camera looks at the ground aslant, so the sun sees a view as about this much narrower than it is on the screen.
constexpr float Narrowing = 0.7F;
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

glm::ivec2 MapSize(int height, glm::ivec2 viewSize) {
    const float share = std::clamp(Narrowing * viewSize.x / viewSize.y, 0.5F, 1.0F);
    return {std::bit_ceil(static_cast<unsigned>(height * share)), height};
}

/// The view's footprint fits into a map of `MapSize` less two tiles. The ledger needs one tile more than that, since
/// the footprint begins inside a tile.
glm::ivec2 SceneryMapSize(glm::ivec2 viewSize) {
    return MapSize(SceneryMapHeight, viewSize) - TileSize;
}

/// What moves is drawn afresh each frame, so its map needs no room to spare, only the width of the view's footprint.
/// That is widest close up, where the heights that shadows span count most: 741 of 832 texels for a view of 540x960,
/// and less of the map for narrower views and wider ones.
glm::ivec2 MovingMapSize(glm::ivec2 viewSize) {
    constexpr int Step = 64;
    constexpr float NarrowestShare = 0.4F;
    const float share = std::clamp(Narrowing * viewSize.x / viewSize.y, NarrowestShare, 1.0F);
    const int width = static_cast<int>(std::ceil(MovingMapHeight * share / Step)) * Step;
    return {width, MovingMapHeight};
}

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

ShadowMaps::ShadowMaps(PartBatch& batch, const Program& depthProgram, glm::ivec2 viewSize)
    : _batch(batch),
      _depthProgram(depthProgram),
      _sceneryMap(Target::Kind::Shadow, SceneryMapSize(viewSize)),
      _movingMap(Target::Kind::Shadow, MovingMapSize(viewSize)),
      _ledger(TileSize, _sceneryMap.Size()) {}

void ShadowMaps::Aim(Quaternion cameraRotation, const Projection& view, const Region& region) {
    const Quaternion sun = SunRotation(cameraRotation);
    const Projection projection = Fit(sun, SceneryTexelsPerMetre, _sceneryMap.Size() - TileSize, view, region);
    if (std::exchange(_sceneryProjection, projection) != projection) _ledger.ForgetAll();
    _sceneryRegion = view.CoverOn(_sceneryProjection, region, Lowest, Highest);
    const float movingDensity = std::min(view.PixelsPerMetre() * MovingTexelsPerPixel, MaxMovingTexelsPerMetre);
    _movingProjection = Fit(sun, movingDensity, _movingMap.Size() - 1, view, region);
    _movingRegion = view.CoverOn(_movingProjection, region, Lowest, Highest);
}

void ShadowMaps::Forget(const scene::Box& changed) {
    _ledger.Forget(_sceneryProjection.Cover(changed));
}

void ShadowMaps::DrawScenery(Stage& stage) {
    for (const Region& region : _ledger.Claim(_sceneryRegion)) {
        _sceneryMap.Bind(_ledger.Stored(region));
        std::ranges::copy_if(stage.Scenery(_sceneryProjection, region), std::back_inserter(_casters),
                             &scene::Part::CastsShadow);
        DrawCasters(_sceneryProjection, region, SceneryDetail);
    }
}

void ShadowMaps::DrawMoving(std::span<const scene::Part> parts) {
    std::ranges::copy_if(parts, std::back_inserter(_casters), [](const scene::Part& part) {
        return part.CastsShadow && std::max({part.Size.x, part.Size.y, part.Size.z}) >= SmallestMovingCaster;
    });
    _movingMap.Bind({{0, 0}, _movingRegion.Size()});
    DrawCasters(_movingProjection, _movingRegion, MovingDetail);
}

void ShadowMaps::DrawCasters(const Projection& projection, const Region& region, float detail) {
    Gl().glClear(GL_DEPTH_BUFFER_BIT);
    Gl().glEnable(GL_POLYGON_OFFSET_FILL);
    Gl().glPolygonOffset(2, 2);
    _depthProgram.Use();
    _depthProgram.Set("toClip", projection.ToClip(region));
    _batch.Draw(_casters, projection, region, detail);
    _casters.clear();
    Gl().glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMaps::Offer(const Program& program) const {
    program.SetTexture("shadows", 0, _sceneryMap.Depth());
    program.SetTexture("movingShadows", 1, _movingMap.Depth());
    program.Set("toShadow", ToTexture(_sceneryProjection, {0, 0}, _sceneryMap.Size()));
    program.Set("toMovingShadow", ToMovingMap());
    program.Set("blur", Vector2(1, 0.4F) * BlurTexels);
}

scene::Matrix ShadowMaps::ToMovingMap() const {
    return ToTexture(_movingProjection, _movingRegion.Min, _movingMap.Size());
}

}  // namespace homeroom::render
