#pragma once

#include <vector>

#include "platform/scene/figure.h"
#include "platform/scene/model.h"

namespace homeroom::render {

/// Poses one figure, and eases it from one activity to the next.
class Animator {
public:
    /// `seed` puts each figure out of step with the others.
    Animator(uint64_t seed, const scene::Figure& figure, double time);

    void Advance(const scene::Figure& figure, double time);
    /// For each joint, what takes its parts from rest to the pose. `viewerYaw` is where the camera is, from the
    /// figure's front.
    std::vector<scene::Matrix> Pose(const scene::Model& model, float viewerYaw) const;

private:
    struct Motion;
    Motion Stance(const scene::Joint& joint, float viewerYaw) const;
    Motion Hips(float restHeight) const;
    Motion Leg(float side) const;
    Motion Body(float viewerYaw) const;
    Motion Arm(float side) const;
    Motion Broom(float side) const;
    Motion Head(float viewerYaw) const;

    /// A sine of the figure's own time.
    float Wave(float secondsPerCycle) const;
    /// Eases to 1 for `duration` seconds once in every `period`.
    float NowAndThen(float period, float duration) const;
    float Glance(float viewerYaw) const;
    float Boredom() const;

    float _quirk;
    double _time;
    double _boredSince;
    int _boredCount;
    float _stride = 0;
    float _walking;
    float _seated;
    float _working;
};

}  // namespace homeroom::render
