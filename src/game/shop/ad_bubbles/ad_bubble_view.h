#pragma once

#include "app/ads/video_button.h"
#include "platform/widgets/view.h"

namespace homeroom {

/// Slides in from the edge of the screen. It also hides for as long as no video is to be had.
class AdBubbleView : public widgets::View {
public:
    explicit AdBubbleView(widgets::Instance instance);

    VideoButton BubbleButton{*this, ""};

    void SetRewardedVideoState(RewardedVideoState state) { BubbleButton.SetState(state); }
    void Show(bool show);

private:
    rx::SerialDisposable _slide;
};

class InstantCashAdBubbleView final : public AdBubbleView {
public:
    static constexpr std::string_view File = "rewards/InstantCashAdBubble.qml";
    using AdBubbleView::AdBubbleView;
};

class GemsAdBubbleView final : public AdBubbleView {
public:
    static constexpr std::string_view File = "rewards/GemsAdBubble.qml";
    using AdBubbleView::AdBubbleView;
};

}  // namespace homeroom
