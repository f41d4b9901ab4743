#include "platform/render/model_picture.h"

#include "platform/render/internal/animator.h"
#include "platform/render/internal/lighting.h"
#include "platform/render/internal/software_raster.h"
#include "platform/scene/camera.h"
#include "platform/text/strings.h"

namespace homeroom::render {
namespace {

using scene::Part;

constexpr std::string_view BoredOption = " bored=";
/// Pictures up to this many pixels take three samples along each side of a pixel; larger ones take two.
constexpr int SmallPicture = 160 * 160;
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
        : _shadows(Rotation(), SoftwareRaster::Outline(parts, Rotation()), glm::ivec2(ShadowMapSize)) {
        for (const Part& part : parts) {
            if (part.CastsShadow && part.Color.A >= 1) _shadows.Draw(part);
        }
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
            if (_shadows.At(Vector2(point) + tap).Nearness > point.z) shadow += 0.25F;
        }
        return shadow;
    }

    SoftwareRaster _shadows;
};

/// What shows of a model, with its nearest see-through surface over the solid one behind.
class View {
public:
    View(const std::vector<Part>& parts, Quaternion rotation, const scene::Box& framed, glm::ivec2 size)
        : _sunlight(parts), _solid(rotation, framed, size) {
        for (const Part& part : parts) {
            if (part.Color.A < 1 && !_seeThrough) _seeThrough.emplace(rotation, framed, size);
            (part.Color.A < 1 ? *_seeThrough : _solid).Draw(part);
        }
    }

    glm::vec4 ColorAt(glm::ivec2 sample) const {
        const auto& solid = _solid.At(sample);
        const glm::vec4 behind = solid.Part ? _sunlight.Shade(solid) : glm::vec4(0);
        if (!_seeThrough || _seeThrough->At(sample).Nearness <= solid.Nearness) return behind;
        const glm::vec4 front = _sunlight.Shade(_seeThrough->At(sample));
        return front + behind * (1 - front.a);
    }

private:
    Sunlight _sunlight;
    SoftwareRaster _solid;
    std::optional<SoftwareRaster> _seeThrough;
};

}  // namespace

Picture DrawModel(scene::ModelLibrary& models, std::string_view reference, int width, int height) {
    const size_t bored = reference.rfind(BoredOption);
    const scene::Model& model = models.Get(reference.substr(0, bored));
    Picture picture{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    if (model.Parts.empty() || picture.Pixels.empty()) return picture;

    const Quaternion rotation = (model.Joints.empty() ? scene::Camera() : PortraitCamera).Rotation();
    // The frame has room for the whole gesture, so that it holds still from one picture to the next.
    scene::Box framed = SoftwareRaster::Outline(PosedParts(model, 0), rotation);
    if (!model.Joints.empty())
        framed.Add(SoftwareRaster::Outline(PosedParts(model, scene::Figure::BoredSeconds / 2), rotation));
    const double boredFor = bored == std::string_view::npos
                                ? 0
                                : text::ParseDouble(reference.substr(bored + BoredOption.size())).value_or(0);
    const std::vector<Part> parts = PosedParts(model, static_cast<float>(boredFor));
    const int samples = width * height <= SmallPicture ? 3 : 2;
    const View view(parts, rotation, scene::Box::Around(framed.Center(), framed.Size() * Margin),
                    glm::ivec2(width, height) * samples);

    auto byte = picture.Pixels.begin();
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            glm::vec4 sum(0);
            for (int i = 0; i < samples * samples; ++i)
                sum += view.ColorAt({x * samples + i % samples, y * samples + i / samples});
            for (int channel = 0; channel < 4; ++channel)
                *byte++ = static_cast<uint8_t>(sum[channel] * 255 / (samples * samples) + 0.5F);
        }
    }
    return picture;
}

}  // namespace homeroom::render
