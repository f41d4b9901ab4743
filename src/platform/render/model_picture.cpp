#include "platform/render/model_picture.h"

#include "platform/render/internal/animator.h"
#include "platform/render/internal/lighting.h"
#include "platform/render/internal/software_raster.h"
#include "platform/scene/camera.h"
#include "platform/text/strings.h"

namespace homeroom::render {
namespace {

using scene::Part;
using enum SoftwareRaster::Keep;

constexpr std::string_view BoredOption = " bored=";
/// Pictures up to this many pixels take three samples along each side of a pixel; larger ones take two.
constexpr int SmallPicture = 160 * 160;
constexpr int SamplesPerBand = 1 << 15;
constexpr float Margin = 1.05F;
constexpr int ShadowMapSize = 384;
constexpr float ShadowBiasSamples = 4;
/// Pictures lie on light cards, where shadows as deep as the world's look muddy.
constexpr float ShadowStrength = 0.75F;
/// Figures are seen from nearer the front, and lower, than the world is.
const scene::Camera PortraitCamera{.Yaw = 20, .Pitch = 12};

std::vector<Part> PosedParts(const scene::Model& model, float boredFor) {
    std::vector<Part> parts = model.Parts;
    if (model.Joints.empty()) return parts;
    // The seed makes every portrait start with open eyes; the gesture ends, near enough, in the pose it began with.
    constexpr uint64_t Seed = 2;
    scene::Figure figure;
    Animator animator(Seed, figure, 0);
    figure.BecomeBored();
    animator.Advance(figure, 0);
    animator.Advance(figure, boredFor);
    const std::vector<scene::Matrix> pose = animator.Pose(model, 0);
    for (Part& part : parts) {
        if (part.Joint != scene::NoJoint) part.Transform = pose[part.Joint] * part.Transform;
    }
    return parts;
}

/// Lights surfaces as the world's shaders do.
class Sunlight {
public:
    explicit Sunlight(const std::vector<Part>& parts)
        : _shadows(Rotation(), SoftwareRaster::Outline(parts, Rotation()), glm::ivec2(ShadowMapSize), NearnessOnly) {
        for (const Part& part : parts) {
            if (part.CastsShadow && part.Color.A >= 1) _shadows.Add(part);
        }
        _shadows.Scan(0, ShadowMapSize);
    }

    /// Premultiplied.
    glm::vec4 Shade(const SoftwareRaster::Sample& sample) const {
        using namespace lighting;
        const Part& part = *sample.Part;
        const Vector3 facing = glm::normalize(sample.Surface.Normal);
        const float sun = std::clamp(glm::dot(facing, Sun) * 1.02F + 0.06F, 0.0F, 1.0F);
        Vector3 light = glm::mix(GroundColor, SkyColor, facing.y / 2 + 0.5F) + FillColor * std::max(facing.x, 0.0F);
        light = glm::mix(light + SunColor * sun, Vector3(1.02F), (1 - part.Shade) * Flatness);
        if (sun > 0) light -= SunColor * sun * part.Shade * ShadowStrength * Shadow(sample.Surface.Position, facing);
        return glm::vec4(glm::min(Vector3(part.Color.R, part.Color.G, part.Color.B) * light, 1.0F), 1) * part.Color.A;
    }

private:
    static Quaternion Rotation() { return scene::LookRotation(lighting::Sun); }

    float Shadow(Vector3 position, Vector3 facing) const {
        const Vector3 onSurface = _shadows.Project(position);
        const Vector3 point =
            onSurface + glm::normalize(_shadows.Project(position + facing) - onSurface) * ShadowBiasSamples;
        float shadow = 0;
        for (const Vector2 tap :
             {Vector2(1.2F, 0.5F), Vector2(-1.2F, -0.5F), Vector2(-0.5F, 1.2F), Vector2(0.5F, -1.2F)}) {
            if (_shadows.NearnessAt(Vector2(point) + tap) > point.z) shadow += 0.25F;
        }
        return shadow;
    }

    SoftwareRaster _shadows;
};

/// What shows of a model, with its nearest see-through surface over the solid one behind.
class View {
public:
    View(const std::vector<Part>& parts, Quaternion rotation, const scene::Box& framed, glm::ivec2 size)
        : _sunlight(parts), _solid(rotation, framed, size, Surfaces) {
        for (const Part& part : parts) {
            if (part.Color.A < 1 && !_seeThrough) _seeThrough.emplace(rotation, framed, size, Surfaces);
            (part.Color.A < 1 ? *_seeThrough : _solid).Add(part);
        }
    }

    /// Paints a band of the picture's rows, counted from the bottom, with so many samples along each side of a pixel.
    void Paint(Picture& picture, int firstRow, int rowCount, int samples) {
        _solid.Scan(firstRow * samples, rowCount * samples);
        if (_seeThrough) _seeThrough->Scan(firstRow * samples, rowCount * samples);
        for (int y = firstRow; y < firstRow + rowCount; ++y) {
            auto byte = picture.Pixels.begin() + ptrdiff_t{4} * picture.Width * (picture.Height - 1 - y);
            for (int x = 0; x < picture.Width; ++x) {
                const glm::vec4 color = MeanColor(glm::ivec2(x, y) * samples, samples);
                for (int channel = 0; channel < 4; ++channel) {
                    *byte++ = static_cast<uint8_t>(color[channel] * 255 + 0.5F);
                }
            }
        }
    }

private:
    glm::vec4 MeanColor(glm::ivec2 corner, int samples) const {
        glm::vec4 sum(0);
        for (int y = 0; y < samples; ++y) {
            for (int x = 0; x < samples; ++x) {
                sum += ColorAt(corner + glm::ivec2(x, y));
            }
        }
        return sum / static_cast<float>(samples * samples);
    }

    glm::vec4 ColorAt(glm::ivec2 sample) const {
        const auto& solid = _solid.At(sample);
        const glm::vec4 behind = solid.Part ? _sunlight.Shade(solid) : glm::vec4(0);
        if (!_seeThrough || _seeThrough->NearnessAt(sample) <= _solid.NearnessAt(sample)) return behind;
        const glm::vec4 front = _sunlight.Shade(_seeThrough->At(sample));
        return front + behind * (1 - front.a);
    }

    Sunlight _sunlight;
    SoftwareRaster _solid;
    std::optional<SoftwareRaster> _seeThrough;
};

}  // namespace

Sitter FindSitter(scene::ModelLibrary& models, std::string_view reference) {
    const size_t bored = reference.rfind(BoredOption);
    Sitter sitter{&models.Get(reference.substr(0, bored))};
    if (bored != std::string_view::npos) {
        sitter.BoredFor =
            static_cast<float>(text::ParseDouble(reference.substr(bored + BoredOption.size())).value_or(0));
    }
    return sitter;
}

Picture DrawModel(const Sitter& sitter, int width, int height) {
    const scene::Model& model = *sitter.Model;
    Picture picture{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    if (model.Parts.empty() || picture.Pixels.empty()) return picture;

    const Quaternion rotation = (model.Joints.empty() ? scene::Camera() : PortraitCamera).Rotation();
    // The frame has room for the whole gesture, so that it holds still from one picture to the next.
    scene::Box framed = SoftwareRaster::Outline(PosedParts(model, 0), rotation);
    if (!model.Joints.empty()) {
        framed.Add(SoftwareRaster::Outline(PosedParts(model, scene::Figure::BoredSeconds / 2), rotation));
    }
    const std::vector<Part> parts = PosedParts(model, sitter.BoredFor);
    const int samples = width * height <= SmallPicture ? 3 : 2;
    View view(parts, rotation, scene::Box::Around(framed.Center(), framed.Size() * Margin),
              glm::ivec2(width, height) * samples);
    const int bandRows = std::max(SamplesPerBand / (width * samples * samples), 1);
    for (int row = 0; row < height; row += bandRows) {
        view.Paint(picture, row, std::min(bandRows, height - row), samples);
    }
    return picture;
}

}  // namespace homeroom::render
