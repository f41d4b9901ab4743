#pragma once

#include "platform/di/deps.h"
#include "platform/rx/disposable.h"

namespace homeroom {

class DailyRewardItemView;
class IDailyRewardsModel;
class IGameItemVisualResourcesProvider;
class ILocalizationService;
class ITextBannerService;

struct DailyRewardsItemControllerDeps {
    IDailyRewardsModel& _model;
    IGameItemVisualResourcesProvider& _visuals;
    ILocalizationService& _localizationService;
    ITextBannerService& _textBannerService;
};

/// Shows one day on its card, which can be tapped while that day's reward is due.
class DailyRewardsItemController final : private DailyRewardsItemControllerDeps {
public:
    using Deps = DailyRewardsItemControllerDeps;
    using Factory = di::Factory<DailyRewardsItemController, int, DailyRewardItemView&, IDisposer&>;
    DailyRewardsItemController(Deps deps, int day, DailyRewardItemView& view, IDisposer& disposer);

private:
    void UpdateLook();

    int _day;
    DailyRewardItemView& _view;
};

}  // namespace homeroom
