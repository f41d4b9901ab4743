#pragma once

#include "platform/json/fields.h"
#include "platform/tween/ease.h"

namespace homeroom {

struct BusConfig {
    /// Metres, for the camera that follows the first bus in.
    float CameraFollowForwardOffset = 0;
    float CameraInitialPositionOffset = 0;
    /// Metres a second.
    float NormalSpeed = 0;
    float SlowSpeed = 0;
    tween::Ease SlowAnimationEase = tween::Ease::Linear;
    tween::Ease NormalAnimationEase = tween::Ease::Linear;
    JSON_FIELDS(CameraFollowForwardOffset, CameraInitialPositionOffset, NormalSpeed, SlowSpeed, SlowAnimationEase,
                NormalAnimationEase);

    void Validate() const { json::Require(NormalSpeed > 0 && SlowSpeed > 0, "both speeds are above 0"); }
};

}  // namespace homeroom
