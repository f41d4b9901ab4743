#pragma once

#include <map>

#include "platform/json/fields.h"
#include "platform/math/geometry.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {

/// How the old school shakes, sparkles and turns into the new one. Times are in seconds from the start of the shake.
struct BuildingTransitionAnimationConfig {
    float ShakeDuration = 1;
    Vector2 ShakeStrength{0};
    float ParticleTriggerTime = 0;
    float SwitchDelay = 0;
    JSON_FIELDS(ShakeDuration, ShakeStrength, ParticleTriggerTime, SwitchDelay);
};

struct RewardOverlayConfig {
    /// For the types whose requests bring no picture.
    std::map<RewardOverlayType, std::string> RewardImages;
    /// Earlier taps are ignored.
    TimeSpan DelayToClose;
    BuildingTransitionAnimationConfig BuildingTransition;
    JSON_FIELDS(RewardImages, DelayToClose, BuildingTransition);
};

}  // namespace homeroom
