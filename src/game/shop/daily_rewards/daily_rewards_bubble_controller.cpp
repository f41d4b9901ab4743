/*
 * Shows the bubble while the rewards are unlocked, marks it while one can be collected, and opens
 * the panel on a click. The subscriptions last until the injected disposer ends.
 */
#include "game/shop/daily_rewards/daily_rewards_bubble_controller.h"

#include "game/shop/daily_rewards/daily_rewards_bubble_view.h"
#include "game/shop/daily_rewards/daily_rewards_model.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

// A declaration is enough here, as the type serves only as a template argument.
class DailyRewardsPanelView;

void DailyRewardsBubbleController::Initialize() {
    _model.IsUnlocked().Subscribe([this](bool unlocked) { _view.SetVisible(unlocked); }).AddTo(_disposer);
    _model.CanCollect().Subscribe([this](bool canCollect) { _view.SetRewardWaiting(canCollect); }).AddTo(_disposer);
    _view.Button.OnClickAsObservable()
        .Subscribe([this] { _openPanelService.OpenPanel<DailyRewardsPanelView>(); })
        .AddTo(_disposer);
}

}  // namespace homeroom
