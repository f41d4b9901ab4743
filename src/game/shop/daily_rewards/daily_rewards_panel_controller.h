/*
 * Declares the controller that fills the seven-day reward panel and handles its button. The class
 * inherits its dependencies privately, so the methods use them as plain members, and the
 * referenced objects must outlive the controller. `Initialize` takes no view, while the binding
 * and showing steps are handed one.
 */
#pragma once

#include "game/shop/daily_rewards/daily_rewards_item_controller.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

// Declarations here name these only through references, template arguments or a return type, so
// forward declarations are enough. Code that uses their members needs the full headers.
class DailyRewardsPanelView;
class ICurrencyParticleService;
struct DailyRewardDetails;
struct DailyRewardsConfig;
struct RewardItem;
struct SchoolCollectionConfig;
struct StaffConfig;

struct DailyRewardsPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<DailyRewardsPanelView>& _panel;
    IDailyRewardsModel& _model;
    const DailyRewardsConfig& _config;
    const StaffConfig& _staffConfig;
    const SchoolCollectionConfig& _schools;
    ICurrencyParticleService& _currencyParticleService;
    ITextBannerService& _textBannerService;
    // Held by value, unlike the references above.
    DailyRewardsItemController::Factory _itemFactory;
};

/// Shows the seven days of the current rotation, over a button that claims or counts down to midnight.
class DailyRewardsPanelController final : public IInitializable, private DailyRewardsPanelControllerDeps {
public:
    using Deps = DailyRewardsPanelControllerDeps;
    explicit DailyRewardsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void BindCollectButton(DailyRewardsPanelView& view);
    void ShowRotation(DailyRewardsPanelView& view);
    void ShowDay(int day, DailyRewardItemView& card);
    DailyRewardDetails DetailsOf(const RewardItem& reward) const;
    void Collect();
};

}  // namespace homeroom
