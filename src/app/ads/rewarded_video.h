#pragma once

#include <functional>

#include "platform/base/enum_names.h"

namespace homeroom {

/// Where a video is offered. The names are sent to the mediation and to analytics.
enum class RewardedVideoPlacement {
    DoubleIdleCash = 0,
    InstantCash = 1,
    AdBoost = 2,
    SkipBuildTime = 3,
    ForcedDockAd = 4,
    GemsAd = 5
};
ENUM_NAMES(RewardedVideoPlacement, DoubleIdleCash, InstantCash, AdBoost, SkipBuildTime, ForcedDockAd, GemsAd);

enum class RewardedVideoResult { Failed = 0, Finished = 1 };
ENUM_NAMES(RewardedVideoResult, Failed, Finished);

enum class RewardedVideoState { Ready = 0, Refreshing = 1, Failed = 2, NoInternet = 3 };
ENUM_NAMES(RewardedVideoState, Ready, Refreshing, Failed, NoInternet);

/// Not called for a video that the player closes before its reward.
using RewardedVideoCallback = std::function<void(RewardedVideoResult)>;

}  // namespace homeroom
