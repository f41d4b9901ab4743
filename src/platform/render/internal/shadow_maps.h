#pragma once

#include "platform/render/internal/part_batch.h"
#include "platform/render/internal/stage.h"
#include "platform/render/internal/tile_ledger.h"

namespace homeroom::render {

/// What the sun sees: a large map of the scenery, kept tile by tile, and a small one of what moves, drawn every frame.
class ShadowMaps {
public:
    ShadowMaps(PartBatch& batch, const Program& depthProgram) : _batch(batch), _depthProgram(depthProgram) {}

    /// Fits the maps to what a camera sees.
    void Aim(Quaternion cameraRotation, const Projection& view, const Region& region);
    void Forget(const scene::Box& changed);
    void DrawScenery(const Stage& stage);
    void DrawMoving(std::vector<scene::Part> parts);

    /// Hands both maps to the program in use.
    void Offer(const Program& program) const;
    /// From the world to the texture coordinates and depth of the map of moving things.
    scene::Matrix ToMovingMap() const;

private:
    static constexpr int TileSize = 256;
    static constexpr glm::ivec2 SceneryMapSize{4096};
    static constexpr glm::ivec2 MovingMapSize{2048};

    void Draw(std::vector<scene::Part> parts, const Projection& projection, const Region& region, float detail);

    PartBatch& _batch;
    const Program& _depthProgram;
    Target _sceneryMap{Target::Kind::Shadow, SceneryMapSize};
    Target _movingMap{Target::Kind::Shadow, MovingMapSize};
    TileLedger _ledger{TileSize, SceneryMapSize};
    Projection _sceneryProjection;
    Projection _movingProjection;
    Region _sceneryRegion;
    Region _movingRegion;
};

}  // namespace homeroom::render
