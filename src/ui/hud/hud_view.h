#pragma once

#include "ui/hud/resources_hud_view.h"

namespace homeroom {

struct HudState;

/// The permanent layer over the school. Other features put their widgets into its slots with `BindHudWidget`; an empty
/// slot takes no room.
class HudView final : public widgets::View {
public:
    static constexpr std::string_view File = "hud/Hud.qml";
    using View::View;

    ResourcesHudView CashHudView{*this, "cash"};
    ResourcesHudView SuperCashHudView{*this, "gems"};
    ReactiveButton SettingsButton{*this, "settingsButton"};
    ReactiveButton StatisticsButton{*this, "statisticsButton"};

    widgets::Item ReputationSlot{*this, "reputationSlot"};
    widgets::Item ScheduleSlot{*this, "scheduleSlot"};
    widgets::Item HappinessSlot{*this, "happinessSlot"};
    widgets::Item AdBubbleSlot{*this, "adBubbleSlot"};
    widgets::Item DailyRewardsSlot{*this, "dailyRewardsSlot"};
    widgets::Item BoostsSlot{*this, "boostsSlot"};
    /// For the bubbles of the shop's offers.
    widgets::Item BubbleGroup{*this, "bubbleGroup"};
    widgets::Item DebugSlot{*this, "debugSlot"};
    widgets::Item MissionsSlot{*this, "missionsSlot"};
    widgets::Item SchoolOverviewSlot{*this, "schoolOverviewSlot"};
    widgets::Item AdBoostSlot{*this, "adBoostSlot"};
    widgets::Item ShopSlot{*this, "shopSlot"};

    void SetState(const HudState& state);
    void ShowSettingsNotificationCircle(bool show) { Set("hasSettingsNotification", show); }

private:
    widgets::Item _reputation{*this, "reputationLayer"};
    widgets::Item _schedule{*this, "scheduleLayer"};
    widgets::Item _rightHud{*this, "rightHud"};
    widgets::Item _adBubbles{*this, "adBubbleLayer"};
};

}  // namespace homeroom
