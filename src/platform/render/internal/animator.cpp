/*
 * Turns what a figure is doing into a matrix for each joint of its model. `Advance` moves the
 * weights for walking, sitting and working towards 0 or 1 and carries the stride on; `Pose` only
 * reads them, so it shows the figure as of the last `Advance`. `Pose` asks `Stance` for each
 * joint's motion, which blends the activities by those weights and adds idle movement from `Wave`,
 * `NowAndThen` and `Boredom`.
 */
#include "platform/render/internal/animator.h"

namespace homeroom::render {
namespace {

constexpr float Tau = glm::two_pi<float>();
constexpr float BlendSeconds = 0.18F;
constexpr float BoredSeconds = scene::Figure::BoredSeconds;
constexpr float SeatHeight = 0.43F;
constexpr float MetresPerCycle = 1.1F;
constexpr float MaxCyclesPerSecond = 3;
constexpr float MaxGlance = 95;
constexpr double OwnTimeSpread = 600;

// Moves by a fixed step, not by a share of what is left, so a full change takes `BlendSeconds`: at
// 0.018 s a frame, each frame adds 0.1.
float Approach(float value, bool on, float step) {
    return std::clamp(value + (on ? step : -step), 0.0F, 1.0F);
}

/// Rises from 0 to 1 and falls back as `time` runs from 0 to `duration`.
float Envelope(float time, float duration) {
    // Halving a short duration lets the rise end where the fall begins, so a blink of 0.2 s still
    // reaches 1. Outside the duration one of the factors is 0.
    const float edge = std::min(0.4F, duration / 2);
    return glm::smoothstep(0.0F, edge, time) * glm::smoothstep(0.0F, edge, duration - time);
}

}  // namespace

/// In the joint's own space, where the two sides of a figure mirror each other.
struct Animator::Motion {
    /// Pitch, yaw and roll. A negative pitch swings a hanging limb forwards; a positive roll, outwards.
    Vector3 Angles{0};
    Vector3 Offset{0};
    Vector3 Scale{1};
};

// Multiplying by the golden ratio scatters neighbouring seeds over 0 to 1: 1, 2 and 3 give about
// 0.62, 0.24 and 0.85. The weights start at their goals, and the spell of boredom starts already
// over, so a new figure neither eases in nor stretches.
Animator::Animator(uint64_t seed, const scene::Figure& figure, double time)
    : _quirk(static_cast<float>(glm::fract(static_cast<double>(seed) * glm::golden_ratio<double>()))),
      _time(time),
      _boredSince(time - BoredSeconds),
      _boredCount(figure.BoredCount),
      _stride(_quirk),
      _walking(figure.IsMoving),
      _seated(figure.IsSeated && !figure.IsMoving),
      _working(figure.IsWorking && !figure.IsMoving) {}

void Animator::Advance(const scene::Figure& figure, double time) {
    const auto elapsed = static_cast<float>(time - std::exchange(_time, time));
    _walking = Approach(_walking, figure.IsMoving, elapsed / BlendSeconds);
    _seated = Approach(_seated, figure.IsSeated && !figure.IsMoving, elapsed / BlendSeconds);
    _working = Approach(_working, figure.IsWorking && !figure.IsMoving, elapsed / BlendSeconds);
    // The phase is added up rather than computed from the time, so a change of speed does not make
    // the legs jump. At 2.2 m/s it runs 2 cycles a second; from 3.3 m/s on it stays at 3.
    _stride = glm::fract(_stride + elapsed * std::min(figure.Speed / MetresPerCycle, MaxCyclesPerSecond));
    if (std::exchange(_boredCount, figure.BoredCount) != figure.BoredCount) _boredSince = time;
}

std::vector<scene::Matrix> Animator::Pose(const scene::Model& model, float viewerYaw) const {
    std::vector<scene::Matrix> pose;
    pose.reserve(model.Joints.size());
    // A parent must come before its children in `Joints`, as its finished matrix is read from
    // `pose`.
    for (const scene::Joint& joint : model.Joints) {
        const Motion motion = Stance(joint, viewerYaw);
        // Goes from the model's space into the joint's, moves there, and comes back. Without
        // motion this is the identity.
        const scene::Matrix own = joint.Rest *
                                  scene::Compose(motion.Offset, scene::FromEuler(motion.Angles), motion.Scale) *
                                  glm::inverse(joint.Rest);
        pose.push_back(joint.Parent == scene::NoJoint ? own : pose[joint.Parent] * own);
    }
    return pose;
}

Animator::Motion Animator::Stance(const scene::Joint& joint, float viewerYaw) const {
    // A mirrored rest matrix has a negative determinant, so the two sides of a pair get 1 and -1
    // under the same joint name.
    const float side = glm::sign(glm::determinant(glm::mat3(joint.Rest)));
    if (joint.Name == "hips") return Hips(joint.Rest[3].y);
    if (joint.Name == "leg") return Leg(side);
    if (joint.Name == "body") return Body(viewerYaw);
    if (joint.Name == "arm") return Arm(side);
    if (joint.Name == "head") return Head(viewerYaw);
    if (joint.Name == "eyes") return {.Scale = {1, 1 - 0.85F * std::max(NowAndThen(3.7F, 0.2F), Boredom()), 1}};
    if (joint.Name == "carried") return {.Scale = Vector3(1 - _seated)};
    if (joint.Name == "broom") return Broom(side);
    return {};
}

Animator::Motion Animator::Hips(float restHeight) const {
    // The absolute value makes two bounces per stride, one for each step, highest as the legs pass
    // each other.
    const float bounce = 0.05F * std::abs(std::cos(_stride * Tau)) - 0.02F;
    return {.Offset = {0, bounce * _walking + (SeatHeight - restHeight) * _seated, 0}};
}

Animator::Motion Animator::Leg(float side) const {
    const float step = 36 * side * std::sin(_stride * Tau);
    const float dangle = -64 + 7 * side * Wave(1.3F);
    return {.Angles = {step * _walking + dangle * _seated, 0, 0}};
}

Animator::Motion Animator::Body(float viewerYaw) const {
    const float sway = std::sin(_stride * Tau);
    const Vector3 walk(5, 6 * sway, 2.5F * sway);
    const Vector3 work(3, 10 * Wave(2.6F), 0);
    const Vector3 stretch(-9, 0, 7 * Wave(BoredSeconds / 2));
    return {.Angles = walk * _walking + work * _working + stretch * Boredom() + Vector3(0, 0.3F * Glance(viewerYaw), 0),
            .Offset = {0, 0.007F * Wave(2.4F), 0}};
}

Animator::Motion Animator::Arm(float side) const {
    const bool leading = side > 0;
    // Each mix covers those before it by its weight, so the order ranks the activities: a raised
    // hand shows over sitting, and boredom over both.
    Vector3 angles(3 * side * Wave(3.1F), 0, 11 + 2 * Wave(2.4F));
    // The sign is opposite to that in `Leg`, so an arm swings against the leg of its own side.
    angles = glm::mix(angles, Vector3(-42 * side * std::sin(_stride * Tau), 0, 14), _walking);
    const Vector3 work =
        leading ? Vector3(-62 + 20 * Wave(0.9F), 0, 22 + 14 * Wave(1.8F)) : Vector3(-28 - 10 * Wave(0.9F), 0, 8);
    angles = glm::mix(angles, work, _working);
    angles = glm::mix(angles, Vector3(-76, 0, leading ? 4 + 6 * Wave(0.55F) : 8), _seated);
    const float handUp = leading ? NowAndThen(17, 2.2F) * std::max(_seated, _working) : 0;
    angles = glm::mix(angles, Vector3(-12, 0, 132 + 9 * Wave(0.45F)), handUp);
    angles = glm::mix(angles, Vector3(-8, 0, 128), Boredom());
    return {.Angles = angles, .Scale = {1, 1 + 0.4F * std::max(handUp, Boredom()), 1}};
}

// It stays nearly upright however the hand that holds it swings.
Animator::Motion Animator::Broom(float side) const {
    // `side` comes from the broom's own rest matrix, which must be mirrored as that of the arm
    // holding it, or the wrong arm's swing is taken off.
    return {.Angles = Vector3(-12, 0, 0) + Vector3(-14, 0, 26 * Wave(0.9F)) * _working - 0.8F * Arm(side).Angles};
}

Animator::Motion Animator::Head(float viewerYaw) const {
    const float lookAround = 13 * Wave(7.3F) * (1 - _walking);
    return {.Angles = {2 * Wave(2.9F) - 12 * Boredom() - 8 * _walking - 3, 0.7F * Glance(viewerYaw) + lookAround,
                       4 * Wave(5.1F)}};
}

float Animator::Wave(float secondsPerCycle) const {
    // The fraction is taken in double precision before narrowing, or the wave would turn jerky
    // once the time grows large.
    return std::sin(Tau * static_cast<float>(glm::fract((_time + _quirk * OwnTimeSpread) / secondsPerCycle)));
}

float Animator::NowAndThen(float period, float duration) const {
    // The period is stretched by up to a quarter, so figures also drift apart: a period of 11 s
    // becomes up to 13.75 s.
    return Envelope(static_cast<float>(std::fmod(_time + _quirk * OwnTimeSpread, period * (1 + _quirk / 4))), duration);
}

// Faces are what makes the school lively, so those who sit keep turning round to the player.
float Animator::Glance(float viewerYaw) const {
    // The limit is 95 when seated, about 33 when standing and 0 when walking. `Body` takes 0.3 of
    // the glance and `Head` 0.7.
    const float limit = MaxGlance * glm::mix(0.35F * (1 - _walking), 1.0F, _seated);
    return std::clamp(viewerYaw * 0.8F, -limit, limit) * NowAndThen(11, 8);
}

float Animator::Boredom() const {
    return Envelope(static_cast<float>(_time - _boredSince), BoredSeconds) * (1 - _walking);
}

}  // namespace homeroom::render
