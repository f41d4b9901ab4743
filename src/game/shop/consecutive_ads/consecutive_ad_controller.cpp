/*
 * Creates the card in the given slot and ties it to the model: values flow to the view through
 * subscriptions, and a click on the claim button goes back as a claim. The subscriptions end with
 * the disposer that the view was created with, which matters because they capture the view by
 * reference.
 */
#include "game/shop/consecutive_ads/consecutive_ad_controller.h"

#include "core/views/view_pool.h"
#include "game/shop/consecutive_ads/consecutive_ad_model.h"
#include "game/shop/consecutive_ads/consecutive_ad_view.h"
#include "game/shop/shop/shop_unlock_model.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {

ConsecutiveAdController::ConsecutiveAdController(Deps deps, const widgets::Item& slot, IDisposer& disposer)
    : Deps(deps) {
    auto& view = _viewFactory.Instantiate(disposer, slot, _shopUnlockModel.IsUnlocked().Value());

    _model.Claimable()
        .Subscribe([&view](bool claimable) { view.ClaimButton.SetInteractable(claimable); })
        .AddTo(disposer);
    _model.NextRewardAmount()
        .Subscribe(
            [&view](std::optional<double> gems) { view.SetRewardText(LocalizationKeys::SuperCash(gems.value_or(0))); })
        .AddTo(disposer);
    rx::CombineLatest(_model.AdsWatched(), _model.AdsNeededForNextReward())
        .Subscribe([this, &view](int watched, std::optional<int> needed) {
            // Progress is a plain getter, so it is read anew when either number changes. With all
            // rewards claimed the goal is passed as 0.
            view.SetAdProgress(watched, needed.value_or(0), _model.ProgressToNextReward());
        })
        .AddTo(disposer);
    _model.AllRewardsClaimed().Subscribe([&view](bool allClaimed) { view.SetAllClaimed(allClaimed); }).AddTo(disposer);
    view.ClaimButton.OnClickAsObservable().Subscribe([this] { _model.ClaimReward(); }).AddTo(disposer);
    // The view was created with the present state; this brings changes one frame later.
    _shopUnlockModel.IsUnlocked()
        .DelayFrame(1)
        .Subscribe([&view](bool unlocked) { view.SetVisible(unlocked); })
        .AddTo(disposer);
}

}  // namespace homeroom
