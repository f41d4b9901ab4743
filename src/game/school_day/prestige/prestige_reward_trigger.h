#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IProgressPersistence;
class IRewardOverlayTrigger;
struct SchoolConfig;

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
