/*
 * Computes a burst's particles afresh from its settings and age, deriving each one's variation
 * from its index, so the same age gives the same picture.
 */
#include "platform/scene/particles.h"

namespace homeroom::scene {
namespace {

constexpr float GoldenAngle = 2.39996F;
constexpr float SwellShare = 0.18F;

/// Evenly scattered values from 0 to 1, so that a burst needs neither state nor a random generator.
float Scatter(int index, float step) {
    return glm::fract(static_cast<float>(index + 1) * step);
}

}  // namespace

std::vector<Part> Particles(const Burst& burst, float age) {
    std::vector<Part> particles;
    for (int i = 0; i < burst.Count; ++i) {
        // Lifetimes run from 65% to 100% of the duration, so none outlasts the burst. Particle 0
        // scatters to 0.618 and lives for about 87% of it.
        const float life = age / (burst.Duration * glm::mix(0.65F, 1.0F, Scatter(i, 0.618F)));
        if (life <= 0 || life >= 1) continue;
        const float travel = 1 - std::pow(1 - life, 3.0F);
        const float reach = Scatter(i, 0.755F);
        const float angle = static_cast<float>(i) * GoldenAngle;
        // The square root spreads particles evenly over the disc instead of crowding its middle.
        // Those that stay near the middle rise higher.
        const Vector3 outwards = Vector3(std::sin(angle), 0, std::cos(angle)) * burst.Spread * std::sqrt(reach);
        const Vector3 upwards(0, burst.Rise * (1.3F - reach), 0);
        const float swell = glm::smoothstep(0.0F, SwellShare, life) * (1 - life * life);
        particles.push_back({
            .Shape = Shape::Ball,
            .Transform = Compose(burst.Position + outwards * travel + upwards * (travel + life) / 2.0F, FromYaw(0)),
            .Size = Vector3(burst.ParticleSize * swell * glm::mix(0.6F, 1.2F, Scatter(i, 0.57F))),
            .Color = burst.Color,
            .Shade = 0,
        });
    }
    return particles;
}

}  // namespace homeroom::scene
