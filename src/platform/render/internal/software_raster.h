#pragma once

#include <vector>

#include "platform/scene/model.h"

namespace homeroom::render {

/// A point on the surface of a part.
struct SurfacePoint {
    Vector3 Position{0};
    Vector3 Normal{0};
};

/// Finds, without OpenGL, the nearest surface at each sample of a parallel view. It holds one band of rows at a time,
/// since a large picture has millions of samples.
class SoftwareRaster {
public:
    enum class Keep { NearnessOnly, Surfaces };

    struct Sample {
        const scene::Part* Part = nullptr;
        SurfacePoint Surface;
    };

    /// The view is centred on `framed`, a box in the view's own space, and as close as its size allows.
    SoftwareRaster(Quaternion view, const scene::Box& framed, glm::ivec2 size, Keep keep);

    /// Around the parts' surfaces, in a view's own space.
    static scene::Box Outline(const std::vector<scene::Part>& parts, Quaternion view);

    /// The part must outlive the raster.
    void Add(const scene::Part& part);
    /// Draws the parts into these rows, which replace the band held so far.
    void Scan(int firstRow, int rowCount);

    /// To a column, a row from the bottom, and a nearness.
    Vector3 Project(Vector3 point) const { return _turn * point + _shift; }
    /// In samples, towards the viewer.
    float NearnessAt(glm::ivec2 sample) const { return _nearness[IndexOf(sample)]; }
    const Sample& At(glm::ivec2 sample) const { return _samples[IndexOf(sample)]; }

private:
    struct Entry {
        const scene::Part* Part;
        float LowestRow;
        float HighestRow;
    };

    size_t IndexOf(glm::ivec2 sample) const {
        sample = glm::clamp(sample, _min, _max);
        return static_cast<size_t>(sample.y - _min.y) * (_max.x + 1) + sample.x;
    }
    void Draw(const scene::Part& part);
    void Fill(const std::array<SurfacePoint, 3>& corners, const scene::Part& part);

    Keep _keep;
    /// The band's first and last sample.
    glm::ivec2 _min{0};
    glm::ivec2 _max;
    float _samplesPerMetre;
    glm::mat3 _turn;
    Vector3 _shift;
    std::vector<Entry> _parts;
    std::vector<float> _nearness;
    std::vector<Sample> _samples;
};

}  // namespace homeroom::render
