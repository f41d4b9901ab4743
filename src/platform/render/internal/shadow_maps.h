#pragma once

#include "platform/render/internal/part_batch.h"
#include "platform/render/internal/stage.h"
#include "platform/render/internal/tile_ledger.h"

namespace homeroom::render {

/// What the sun sees: a large map of the scenery, kept tile by tile, and a small one of what moves, drawn every frame.
class ShadowMaps {
public:
    /// The maps are as narrow as a view of that size allows.
    ShadowMaps(PartBatch& batch, const Program& depthProgram, glm::ivec2 viewSize);

    /// Fits the maps to what a camera sees.
    void Aim(Quaternion cameraRotation, const Projection& view, const Region& region);
    void Forget(const scene::Box& changed);
    void DrawScenery(Stage& stage);
    void DrawMoving(std::span<const scene::Part> parts);

    /// Hands both maps to the program in use.
    void Offer(const Program& program) const;
    /// From the world to the texture coordinates and depth of the map of moving things.
    scene::Matrix ToMovingMap() const;

private:
    void DrawCasters(const Projection& projection, const Region& region, float detail);

    PartBatch& _batch;
    const Program& _depthProgram;
    Target _sceneryMap;
    Target _movingMap;
    TileLedger _ledger;
    Projection _sceneryProjection;
    Projection _movingProjection;
    Region _sceneryRegion;
    Region _movingRegion;
    std::vector<scene::Part> _casters;
};

}  // namespace homeroom::render
