#pragma once

#include "app/ads/rewarded_video.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// A button over the kit's `VideoButton`, which has a look for each state.
class VideoButton final : public ReactiveButton {
public:
    using ReactiveButton::ReactiveButton;

    void SetLabel(std::string_view label) const { Set("text", label); }
    void SetState(RewardedVideoState state) const { Set("videoState", ToString(state)); }
};

}  // namespace homeroom
