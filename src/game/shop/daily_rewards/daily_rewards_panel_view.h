/*
 * Maps the reward panel's QML layout to typed widgets, looked up by name. The names must match
 * those in the layout.
 */
#pragma once

#include "game/shop/daily_rewards/daily_reward_item_view.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

class DailyRewardsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "rewards/DailyRewardsPanel.qml";
    using PanelView::PanelView;

    ReactiveButton CollectButton{*this, "collectDailyRewardButton"};
    // Day N sits at index N - 1, so day 1 is `ItemViews[0]` and day 6 is `ItemViews[5]`. Day 7 has
    // a view type of its own and is not in the array.
    std::array<DailyRewardItemView, 6> ItemViews{
        {{*this, "day1"}, {*this, "day2"}, {*this, "day3"}, {*this, "day4"}, {*this, "day5"}, {*this, "day6"}}};
    DailyRewardSpecialItemView SpecialItemView{*this, "day7"};

    void SetCollectText(std::string_view text) { _collectText.SetText(text); }

private:
    // Shares its widget name with `CollectButton`, so the text lands on the button itself.
    widgets::Text _collectText{*this, "collectDailyRewardButton"};
};

}  // namespace homeroom
