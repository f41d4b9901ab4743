/*
 * Declares the controller that queues purchased rewards and shows them popup by popup.
 * `OnPurchaseComplete` fills the queue, and `TryDisplayNextRewardGroup` drains it, called both
 * after a purchase and after each closing of the panel.
 */
#pragma once

#include <deque>
#include <vector>

#include "game/economy/game_items/reward_item.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IGameItemVisualResourcesProvider;
class IIapPackageCollectionModel;
class IIapPackageModel;
class ILocalizationService;
class ISoundEffectService;
class ITutorialPoolPersistence;
class IapShopPurchaseFeedbackView;
struct GameItemsConfig;

struct IapShopPurchaseFeedbackControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<IapShopPurchaseFeedbackView>& _panel;
    IIapPackageCollectionModel& _packages;
    const GameItemsConfig& _gameItemsConfig;
    IGameItemVisualResourcesProvider& _visualResources;
    ILocalizationService& _localizationService;
    ISoundEffectService& _soundEffectService;
    ITutorialPoolPersistence& _tutorials;
};

/// Shows what a purchase has brought, one type of reward each time the panel is closed.
class IapShopPurchaseFeedbackController final : public IInitializable, private IapShopPurchaseFeedbackControllerDeps {
public:
    using Deps = IapShopPurchaseFeedbackControllerDeps;
    explicit IapShopPurchaseFeedbackController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    using RewardGroup = std::pair<GameItemType, std::vector<RewardItem>>;

    // Groups the package's rewards by type before queueing them. The package is used only during
    // the call; the queue keeps copies of its rewards.
    void OnPurchaseComplete(const IIapPackageModel& package);
    // Does nothing when the queue is empty, so it can be called on any closing.
    void TryDisplayNextRewardGroup();

    // Groups not yet shown, oldest at the front. The one on screen has already been removed. The
    // queue lives in memory only.
    std::deque<RewardGroup> _pendingRewardGroups;
};

}  // namespace homeroom
