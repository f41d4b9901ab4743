/*
 * Wraps the ad ladder's card: setters pass values to its widgets, and the claim button reports
 * clicks. What to show is decided by the caller.
 */
#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class ConsecutiveAdView final : public widgets::View {
public:
    static constexpr std::string_view File = "rewards/ConsecutiveAdCard.qml";
    explicit ConsecutiveAdView(widgets::Instance instance);

    ReactiveButton ClaimButton{*this, "claimLadderButton"};

    void SetRewardText(std::string_view text) { _rewardText.SetText(text); }
    void SetAllClaimed(bool allClaimed) { Set("allClaimed", allClaimed); }
    /// Fills the bar, and counts the latest video in.
    void SetAdProgress(int adsWatched, int adGoal, float progress);

private:
    widgets::Text _rewardText{*this, "rewardText"};
    widgets::Text _progressText{*this, "ladderProgress"};
    widgets::Bar _progressBar{*this, "ladderProgress"};
    // Holds one animation at a time; setting another ends the last.
    rx::SerialDisposable _animation;
};

}  // namespace homeroom
