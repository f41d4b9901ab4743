#include "game/school_day/prestige/prestige_reward_trigger.h"

#include "game/school_day/progress/progress_persistence.h"
#include "game/school_day/schools/school_config.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/reward_overlay/reward_overlay_trigger.h"

namespace homeroom {

void PrestigeRewardTrigger::Initialize() {
    if (!_progressPersistence.ShouldShowPrestigeReward()) return;

    // The school has reached its new level by now.
    const int level = _progressPersistence.GetPrestigeLevel(_school.SchoolId);
    _rewardOverlayTrigger.ShowOverlay({
        .RewardType = RewardOverlayType::SchoolPrestiged,
        .RewardOverlayContent =
            PrestigeAnimationDto{_school.ThumbnailAt(level - 1), _school.PrestigeThumbnailAt(level - 1)},
        .HeaderText = ScriptLocalization::SchoolPrestige(),
        .DescriptionText = LocalizationKeys::UnlockedPrestigedDescription(_school.SchoolNameKey),
        .OnComplete = [&progress = _progressPersistence] { progress.SetShowPrestigeReward(false); },
    });
}

}  // namespace homeroom
