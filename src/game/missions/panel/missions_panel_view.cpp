/*
 * Turns values from the controllers into widget state, clamping progress, hiding reward slots, and
 * naming and reordering bundle cards on the way.
 */
#include "game/missions/panel/missions_panel_view.h"

#include "ui/localization/localization_keys.h"

namespace homeroom {

void MissionItemView::SetProgress(double share) {
    // A share of 1.25 is drawn as 1.0.
    _progressBar.SetValue(float(std::clamp(share, 0.0, 1.0)));
}

void MissionItemView::ResetMissionRewards() {
    for (const auto& reward : _rewardViews) {
        reward.SetVisible(false);
    }
}

void MissionsBundleView::SetBundle(int id, std::string_view name) {
    Set("bundleId", id);
    SetName("missionBundle" + std::to_string(id));
    _bundleName.SetText(name);
}

void MissionsBundleView::SetAllMissionsComplete(bool complete) {
    Set("finished", complete);
    // Nothing here moves the card back if complete is false later.
    if (complete) BringToFront();
}

void MissionsPanelView::SetRemainingSecondsForDailyReset(double seconds) {
    _dailyMissionCountdown.SetText(LocalizationKeys::DailyMissionsResetIn(seconds));
}

}  // namespace homeroom
