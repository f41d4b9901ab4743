#pragma once

#include <functional>
#include <string>
#include <variant>

#include "platform/base/enum_names.h"
#include "platform/base/guid.h"
#include "platform/rx/subject.h"

namespace homeroom {

enum class RewardOverlayType {
    SimpleReward = 500,
    SimpleRewardLikeShop = 501,
    SimpleUnlockReward = 1000,
    InstantCash = 1100,
    AdBoost = 1200,
    GemsAd = 1201,
    AreaUnlocked = 4000,
    SchoolUnlocked = 4001,
    SchoolPrestiged = 4002,
    TeacherAcquired = 5001,
};
ENUM_NAMES(RewardOverlayType, SimpleReward, SimpleRewardLikeShop, SimpleUnlockReward, InstantCash, AdBoost, GemsAd,
           AreaUnlocked, SchoolUnlocked, SchoolPrestiged, TeacherAcquired);

struct PrestigeAnimationDto {
    std::string BeforeSprite;
    std::string AfterSprite;
};

/// Something to celebrate.
struct RewardOverlayDto {
    RewardOverlayType RewardType = RewardOverlayType::SimpleReward;
    /// By type: nothing, a picture's source, the two pictures of a prestige, or a teacher's id.
    std::variant<std::monostate, std::string, PrestigeAnimationDto, Guid> RewardOverlayContent;
    std::string HeaderText;
    std::string DescriptionText;
    /// Empty for the usual request to tap.
    std::string TapToText;
    /// Runs after a tap has closed the overlay, but not if another panel has.
    std::function<void()> OnComplete;
    float ImageScale = 1;
};

class IRewardOverlayTrigger {
public:
    virtual ~IRewardOverlayTrigger() = default;
    /// Queues a request. The queue ends with the level.
    virtual void ShowOverlay(const RewardOverlayDto& request) = 0;
};

}  // namespace homeroom
