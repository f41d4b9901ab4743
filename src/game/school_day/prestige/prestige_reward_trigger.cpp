/*
 * Shows the prestige celebration when a level starts and a saved flag asks for it.
 * `ProgressModel::Prestige` sets that flag before the reload, and the overlay clears it on
 * completion.
 */
#include "game/school_day/prestige/prestige_reward_trigger.h"

#include "game/school_day/progress/progress_persistence.h"
#include "game/school_day/schools/school_config.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {

RewardOverlayDto PrestigeRewardOverlay(const SchoolConfig& school, int reachedLevel) {
    // Both pictures are looked up by the level left behind. On reaching level 3, `ThumbnailAt(2)`
    // and `PrestigeThumbnailAt(2)` are shown.
    const int levelLeft = reachedLevel - 1;
    return {
        .RewardType = RewardOverlayType::SchoolPrestiged,
        .RewardOverlayContent =
            PrestigeAnimationDto{school.ThumbnailAt(levelLeft), school.PrestigeThumbnailAt(levelLeft)},
        .HeaderText = ScriptLocalization::SchoolPrestige(),
        .DescriptionText = LocalizationKeys::UnlockedPrestigedDescription(school.SchoolNameKey),
    };
}

void PrestigeRewardTrigger::Initialize() {
    if (!_progressPersistence.ShouldShowPrestigeReward()) return;

    // The school has reached its new level by now.
    RewardOverlayDto overlay = PrestigeRewardOverlay(_school, _progressPersistence.GetPrestigeLevel(_school.SchoolId));
    // Cleared only on completion, so an overlay that was cut short comes back at the next start.
    // The callback captures the persistence and not `this`, so it does not need the trigger to be
    // alive.
    overlay.OnComplete = [&progress = _progressPersistence] { progress.SetShowPrestigeReward(false); };
    _rewardOverlayTrigger.ShowOverlay(overlay);
}

}  // namespace homeroom
