#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IProgressPersistence;
class IRewardOverlayTrigger;
struct RewardOverlayDto;
struct SchoolConfig;

/// The celebration of a prestige that has brought the school to `reachedLevel`: it shows the school as it was at the
/// level it left, and then as it is now.
RewardOverlayDto PrestigeRewardOverlay(const SchoolConfig& school, int reachedLevel);

struct PrestigeRewardTriggerDeps {
    IProgressPersistence& _progressPersistence;
    IRewardOverlayTrigger& _rewardOverlayTrigger;
    const SchoolConfig& _school;
};

/// Celebrates a prestige at the start of the next level, and of every one after it until the player has seen it.
class PrestigeRewardTrigger final : public IInitializable, private PrestigeRewardTriggerDeps {
public:
    using Deps = PrestigeRewardTriggerDeps;
    explicit PrestigeRewardTrigger(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
