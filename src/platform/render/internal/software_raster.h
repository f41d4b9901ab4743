#pragma once

#include <vector>

#include "platform/scene/model.h"

namespace homeroom::render {

/// A point on the surface of a part.
struct SurfacePoint {
    Vector3 Position{0};
    Vector3 Normal{0};
};

/// Finds, without OpenGL, the nearest surface at each sample of a parallel view.
class SoftwareRaster {
public:
    struct Sample {
        /// In samples, towards the viewer.
        float Nearness = std::numeric_limits<float>::lowest();
        const scene::Part* Part = nullptr;
        SurfacePoint Surface;
    };

    /// The view is centred on `framed`, a box in the view's own space, and as close as its size allows.
    SoftwareRaster(Quaternion view, const scene::Box& framed, glm::ivec2 size);

    /// Around the parts' surfaces, in a view's own space.
    static scene::Box Outline(const std::vector<scene::Part>& parts, Quaternion view);

    /// The part must outlive the raster.
    void Draw(const scene::Part& part);
    /// To a column, a row from the bottom, and a nearness.
    Vector3 Project(Vector3 point) const { return _turn * point + _shift; }
    const Sample& At(glm::ivec2 sample) const;

private:
    void Fill(const std::array<SurfacePoint, 3>& corners, const scene::Part& part);

    glm::ivec2 _size;
    float _samplesPerMetre;
    glm::mat3 _turn;
    Vector3 _shift;
    std::vector<Sample> _samples;
};

}  // namespace homeroom::render
