#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class DailyRewardsBubbleView;
class IDailyRewardsModel;
class IOpenPanelService;

struct DailyRewardsBubbleControllerDeps {
    IDisposer& _disposer;
    DailyRewardsBubbleView& _view;
    IDailyRewardsModel& _model;
    IOpenPanelService& _openPanelService;
};

/// The HUD's way to the daily rewards. It lights up while one is waiting.
class DailyRewardsBubbleController final : public IInitializable, private DailyRewardsBubbleControllerDeps {
public:
    using Deps = DailyRewardsBubbleControllerDeps;
    explicit DailyRewardsBubbleController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
