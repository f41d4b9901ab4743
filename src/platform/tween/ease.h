#pragma once

#include <functional>
#include <vector>

#include "platform/base/enum_names.h"

namespace homeroom::tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
           OutExpo, InOutExpo, InBack, OutBack, InOutBack, OutElastic, OutBounce);

/// Maps the share of the time that has passed to the share of the way. It may overshoot, or end where it began.
using Curve = std::function<float(float)>;

float Evaluate(Ease ease, float time);

struct Keyframe {
    float Time = 0;
    float Value = 0;
};

/// A curve that glides from key to key. The keys are in order of time, and there is at least one.
Curve Keyframes(std::vector<Keyframe> keys);

}  // namespace homeroom::tween
