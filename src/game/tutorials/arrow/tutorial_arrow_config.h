#pragma once

#include <map>

#include "platform/json/fields.h"
#include "platform/tween/ease.h"

namespace homeroom {

enum class ArrowSize { Large = 0, Small = 1 };
ENUM_NAMES(ArrowSize, Large, Small);

/// The arrow hops twice: slowly up and down again, then quickly.
struct TutorialArrowConfig {
    std::map<ArrowSize, float> ArrowSizes;
    float MoveSlowDuration = 0;
    float MoveFastDuration = 0;
    /// How wide it is squashed as it lands.
    float ScaleEndValueX = 1;
    tween::Ease Ease = tween::Ease::Linear;
    float AnimationEndOffsetY = 0;
    JSON_FIELDS(ArrowSizes, MoveSlowDuration, MoveFastDuration, ScaleEndValueX, Ease, AnimationEndOffsetY);

    float GetArrowScale(ArrowSize size) const { return ArrowSizes.contains(size) ? ArrowSizes.at(size) : 1; }
};

}  // namespace homeroom
