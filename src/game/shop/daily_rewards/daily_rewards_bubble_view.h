/*
 * Wraps the HUD bubble for daily rewards: a button, and a flag that marks a waiting reward.
 */
#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class DailyRewardsBubbleView final : public widgets::View {
public:
    static constexpr std::string_view File = "rewards/DailyRewardsBubble.qml";
    using View::View;

    ReactiveButton Button{*this, "dailyRewardsButton"};

    void SetRewardWaiting(bool waiting) { Set("rewardWaiting", waiting); }
};

}  // namespace homeroom
