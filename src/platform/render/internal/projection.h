#pragma once

#include "platform/scene/box.h"

namespace homeroom::render {

/// A rectangle of pixels, texels or tiles, from the bottom left. `Max` lies just outside it.
struct Region {
    glm::ivec2 Min{0};
    glm::ivec2 Max{0};

    glm::ivec2 Size() const { return Max - Min; }
    Region Grown(int margin) const { return {Min - margin, Max + margin}; }
    bool Overlaps(const Region& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }
    bool operator==(const Region&) const = default;
};

/// A parallel projection onto an endless sheet of pixels that is fixed to the world. Panning only moves over the sheet.
class Projection {
public:
    Projection() = default;
    /// `rotation` turns +Z towards the viewer, who sees `reach` metres to either side of the world's origin.
    Projection(Quaternion rotation, float pixelsPerMetre, float reach);

    float PixelsPerMetre() const { return _pixelsPerMetre; }
    /// To pixels in X and Y, and to a depth from 0 to 1 in Z.
    const scene::Matrix& ToSheet() const { return _toSheet; }
    /// To the clip space of a viewport that shows the region.
    scene::Matrix ToClip(const Region& region) const;
    Region Cover(const scene::Box& box, const scene::Matrix& toWorld = scene::Matrix(1)) const;
    /// The part of another sheet that covers all that shows in `region` between two heights.
    Region CoverOn(const Projection& other, const Region& region, float lowest, float highest) const;

    bool operator==(const Projection&) const = default;

private:
    float _pixelsPerMetre = 0;
    scene::Matrix _toSheet{1};
};

}  // namespace homeroom::render
