#pragma once

#include "app/ads/rewarded_video.h"
#include "platform/di/deps.h"

namespace homeroom {

class IAdService;
class VideoButton;

struct VideoButtonControllerDeps {
    IAdService& _adService;
};

/// Ties a button to the advert service until the disposer ends. A video that outlasts the disposer calls nobody back.
class VideoButtonController final : private VideoButtonControllerDeps {
public:
    using Deps = VideoButtonControllerDeps;
    using Factory =
        di::Factory<VideoButtonController, RewardedVideoPlacement, VideoButton&, RewardedVideoCallback, IDisposer&>;

    VideoButtonController(Deps deps, RewardedVideoPlacement placement, VideoButton& view,
                          RewardedVideoCallback callback, IDisposer& disposer);
};

}  // namespace homeroom
