/*
 * Gives the controllers typed access to the panel's QML items: views bind their children by name
 * and turn calls into texts, images or properties. A bundle card and a daily slot card embed the
 * same MissionItemView, so one kind of mission controller can serve both. The quoted names have to
 * match the QML, since the compiler can't check them.
 */
#pragma once

#include <array>

#include "game/missions/data/missions_data.h"
#include "game/missions/panel/mission_panel_filter_model.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

// One reward slot of a card. Slots are reused from mission to mission, so whoever fills one also
// has to make it visible.
class MissionRewardView final : public widgets::View {
public:
    using View::View;

    void SetRewardsText(std::string_view text) { _rewardText.SetText(text); }
    void SetRewardSprite(std::string_view sprite) { _rewardImage.SetSource(sprite); }

private:
    widgets::Text _rewardText{*this, "rewardText"};
    widgets::Image _rewardImage{*this, "rewardImage"};
};

/// The part of a card that shows its current mission.
class MissionItemView final : public widgets::View {
public:
    using View::View;

    ReactiveButton ClaimButton{*this, "claimButton"};

    void SetCurrentMissionDescription(std::string_view text) { _description.SetText(text); }
    void SetCurrentProgressText(std::string_view text) { _progressText.SetText(text); }
    // Takes a share of the whole, not a percentage; values outside 0 to 1 are clamped.
    void SetProgress(double share);
    /// Puts the claim button in the place of the progress bar.
    void SetCanClaim(bool claimable) { Set("canClaim", claimable); }
    // The index counts from 0 and has to be below MaxRewardsPerMission, or at() throws
    // std::out_of_range.
    MissionRewardView& GetMissionRewardView(size_t index) { return _rewardViews.at(index); }
    // Hides the slots but leaves their old text and picture in place, to be overwritten before
    // they are shown again.
    void ResetMissionRewards();

private:
    widgets::Text _description{*this, "description"};
    widgets::Bar _progressBar{*this, "progressBar"};
    widgets::Text _progressText{*this, "progressBar"};
    // The names are listed by hand, so this list has to follow any change to MaxRewardsPerMission.
    std::array<MissionRewardView, MissionsData::MaxRewardsPerMission> _rewardViews{
        {{*this, "firstReward"}, {*this, "secondReward"}}};
};

class MissionsBundleView final : public widgets::View {
public:
    static constexpr std::string_view File = "missions/MissionBundleCard.qml";
    using View::View;

    MissionItemView MissionView{*this, "mission"};

    /// The id picks the card's picture and colour, and names it for scripts: "missionBundle1000".
    void SetBundle(int id, std::string_view name);
    /// A finished card also moves to the end of its list.
    void SetAllMissionsComplete(bool complete);

private:
    widgets::Text _bundleName{*this, "title"};
};

// Uses the same "finished" property as a bundle card, but a claimed slot keeps its place in the
// list.
class DailyMissionSlotView final : public widgets::View {
public:
    static constexpr std::string_view File = "missions/DailyMissionCard.qml";
    using View::View;

    MissionItemView MissionView{*this, "mission"};

    void SetSlotName(std::string_view name) { _slotName.SetText(name); }
    void SetClaimed(bool claimed) { Set("finished", claimed); }

private:
    widgets::Text _slotName{*this, "title"};
};

// Cards of both kinds go into the one list, Cards; no separate list exists for each tab.
class MissionsPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "missions/MissionsPanel.qml";
    static constexpr int MadeAhead = 1;
    using PanelView::PanelView;

    ReactiveButton DailyMissionsTabButton{*this, "dailyMissionsTab"};
    ReactiveButton ProgressionMissionsTabButton{*this, "progressionMissionsTab"};
    widgets::ScrollView Cards{*this, "missionList"};

    // One flag covers both tabs: DailyMissions sets it to true and ProgressionMissions to false. A
    // third filter value would also come out as false.
    void SelectTab(MissionTypeFilter filter) { Set("showsDailyMissions", filter == MissionTypeFilter::DailyMissions); }
    void ShowDailyMissionNotificationIcon(bool show) { Set("canClaimDailyMission", show); }
    void ShowProgressionMissionNotificationIcon(bool show) { Set("canClaimProgressionMission", show); }
    void SetRemainingSecondsForDailyReset(double seconds);

private:
    widgets::Text _dailyMissionCountdown{*this, "dailyMissionCountdown"};
};

}  // namespace homeroom
