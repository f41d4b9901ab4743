/*
 * Turns a completed purchase into a series of popups, one for each type of reward in it. A
 * purchase is split into groups that join a queue; showing a group takes it off the queue, and
 * closing the panel shows the next until none is left. Purchases completed before the introduction
 * tutorial is over are neither shown nor queued.
 */
#include "game/shop/feedback/purchase_feedback_controller.h"

#include "game/economy/game_items/game_item_visual_resources_provider.h"
#include "game/economy/game_items/game_items_config.h"
#include "game/economy/packages/iap_package_collection_model.h"
#include "game/shop/feedback/purchase_feedback_view.h"
#include "game/tutorials/persistence/tutorial_persistence.h"
#include "ui/audio/sound_effect_service.h"
#include "ui/localization/localization_service.h"

namespace homeroom {

void IapShopPurchaseFeedbackController::Initialize() {
    const auto isIntroductionOver = _tutorials[TutorialType::Introduction4Tutorial].IsCompleted();
    _packages.OnPurchaseComplete()
        .Where([isIntroductionOver] { return isIntroductionOver.Value(); })
        .Subscribe([this](const IIapPackageModel* package) { OnPurchaseComplete(*package); })
        .AddTo(_disposer);
    _panel.OnClosed().Subscribe([this] { TryDisplayNextRewardGroup(); }).AddTo(_disposer);
}

void IapShopPurchaseFeedbackController::OnPurchaseComplete(const IIapPackageModel& package) {
    // Two rewards of one type and one of another make two groups, and so two popups.
    OrderedMap<GameItemType, std::vector<RewardItem>> groups;
    for (const auto& item : package.RewardItems()) {
        groups[item.GameItemType].push_back(item);
    }
    // Appended at the back, so groups still waiting from an earlier purchase come first.
    _pendingRewardGroups.insert(_pendingRewardGroups.end(), groups.begin(), groups.end());
    TryDisplayNextRewardGroup();
}

void IapShopPurchaseFeedbackController::TryDisplayNextRewardGroup() {
    // Ends the chain: closing the last popup finds the queue empty and opens nothing.
    if (_pendingRewardGroups.empty()) return;
    // Taken out before the panel opens, so a group is shown once. The local copy is needed because
    // `pop_front` destroys the queued element.
    const RewardGroup group = std::move(_pendingRewardGroups.front());
    _pendingRewardGroups.pop_front();

    auto& view = _panel.View();
    view.SetItemSprite(_visualResources.GetRewardGroupSprite(group.first, group.second));
    view.SetGlowColor(_gameItemsConfig.GetGlowColor(group.first));
    _soundEffectService.Play(SoundEffectId::RewardPopup);
    _panel.Open();
    // Sets the name again when the language changes while the popup is up. `group` is captured by
    // value because the subscription outlives this call.
    _localizationService.CurrentLanguageCode()
        .Subscribe(
            [this, &view, group] { view.SetNameText(_visualResources.GetRewardGroupName(group.first, group.second)); })
        .AddTo(_panel.VisibilityLifecycle());
}

}  // namespace homeroom
