#pragma once

#include <vector>

#include "platform/scene/model.h"

namespace homeroom::scene {

/// A one-shot puff of particles that swell, drift outwards and shrink away. The defaults are building smoke.
struct Burst {
    Vector3 Position{0};
    float Duration = 0.9F;
    int Count = 14;
    /// How far the particles travel sideways and upwards.
    float Spread = 0.9F;
    float Rise = 0.9F;
    float ParticleSize = 0.75F;
    homeroom::Color Color = Color::FromRgb(0xFFFBF2);
};

/// The burst's particles, placed in the world, `age` seconds after it began.
std::vector<Part> Particles(const Burst& burst, float age);

}  // namespace homeroom::scene
