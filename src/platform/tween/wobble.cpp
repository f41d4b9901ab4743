#include "platform/tween/wobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/tween/ease.h"

namespace homeroom::tween {
namespace {

int SwingCount(float seconds, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds));
}

/// Passes through `peakOf(0)`, `peakOf(1)` and so on, each weaker and slower than the one before, and comes to rest.
Wobble FadingSwings(int count, const std::function<Vector3(int)>& peakOf) {
    std::vector<Vector3> offsets{Vector3(0)};
    for (int swing = 0; swing < count - 1; ++swing) {
        offsets.push_back(peakOf(swing) * (1 - static_cast<float>(swing) / static_cast<float>(count)));
    }
    offsets.emplace_back(0);
    return [count, offsets = std::move(offsets)](float time) {
        // Swing n takes n units of time, so it starts at the triangular number before it.
        const float units = std::clamp(time, 0.0F, 1.0F) * static_cast<float>(count * (count + 1) / 2);
        const int swing = std::min(static_cast<int>((std::sqrt(8 * units + 1) - 1) / 2), count - 1);
        const float share = (units - static_cast<float>(swing * (swing + 1) / 2)) / static_cast<float>(swing + 1);
        return glm::mix(offsets[swing], offsets[swing + 1], Evaluate(Ease::OutQuad, share));
    };
}

/// From -1 to 1, evenly spread and without a pattern that the eye would catch.
float Scatter(int index) {
    return std::fmod(static_cast<float>(index + 1) * std::numbers::phi_v<float>, 1.0F) * 2 - 1;
}

}  // namespace

Wobble PunchWobble(Vector3 punch, float seconds, int vibrato, float elasticity) {
    const Vector3 recoil = -punch * std::clamp(elasticity, 0.0F, 1.0F);
    return FadingSwings(SwingCount(seconds, vibrato), [&](int swing) { return swing % 2 == 0 ? punch : recoil; });
}

Wobble ShakeWobble(Vector3 strength, float seconds, int vibrato, float randomnessDegrees) {
    constexpr float HalfTurn = 180;
    float degrees = 0;
    return FadingSwings(SwingCount(seconds, vibrato), [&](int swing) {
        degrees += HalfTurn + Scatter(swing) * randomnessDegrees;
        const float angle = glm::radians(degrees);
        return strength * Vector3(std::cos(angle), std::sin(angle), std::sin(2 * angle));
    });
}

}  // namespace homeroom::tween
