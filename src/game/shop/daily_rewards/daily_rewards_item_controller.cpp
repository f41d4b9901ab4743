/*
 * Binds one reward card to one day. Picture and texts come from the reward, the look from where
 * the day stands against the model's current day. Claiming by a tap is not handled here; this code
 * only tells the player when a card cannot be tapped yet.
 */
#include "game/shop/daily_rewards/daily_rewards_item_controller.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/economy/game_items/game_item_visual_resources_provider.h"
#include "game/shop/daily_rewards/daily_reward_item_view.h"
#include "game/shop/daily_rewards/daily_rewards_model.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/localization_service.h"
#include "ui/localization/script_localization.h"
#include "ui/style/colors.h"

namespace homeroom {

DailyRewardsItemController::DailyRewardsItemController(Deps deps, int day, DailyRewardItemView& view,
                                                       IDisposer& disposer)
    : Deps(deps), _day(day), _view(view) {
    // Read once: if the day's reward changes later, say because its teacher is now owned, the card
    // keeps the old one until it is bound again.
    const RewardItem reward = _model.GetRewardItem(_day);
    _view.SetImage(_visuals.GetRewardSprite(reward));

    _localizationService.CurrentLanguageCode()
        .Subscribe([this, reward] {
            _view.SetDayText(LocalizationKeys::Day(_day));
            // Only as a group is instant cash named by what it would pay.
            _view.SetDescription(_visuals.GetRewardGroupName(reward.GameItemType, {&reward, 1}));
        })
        .AddTo(disposer);
    // A collected day stays silent, as coming back tomorrow would not help there.
    _view.Button.OnClickNonInteractableAsObservable()
        .Where([this] { return !_model.IsDayCollected(_day); })
        .Subscribe([this] { _textBannerService.ShowBanner(ScriptLocalization::ComeBackTomorrow()); })
        .AddTo(disposer);
    CombineAsUnit(_model.CurrentDay(), _model.CanCollect()).Subscribe([this] { UpdateLook(); }).AddTo(disposer);
}

void DailyRewardsItemController::UpdateLook() {
    // After day 2 is claimed, the current day is 3 but not yet due: its card has the normal alpha
    // and no highlight, while day 4 has the upcoming one.
    const bool isDue = _model.IsCurrentDay(_day) && _model.CanCollect().Value();
    _view.SetAlpha(_model.IsUpcomingDay(_day) ? LVTColors::UpcomingDailyRewardAlpha : 1);
    _view.SetBorderColor(isDue ? LVTColors::Orange : LVTColors::NavyBlue);
    _view.SetHighlighted(isDue);
    _view.SetCollected(_model.IsDayCollected(_day));
    _view.Button.SetInteractable(isDue);
}

}  // namespace homeroom
