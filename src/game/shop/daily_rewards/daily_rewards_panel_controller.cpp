/*
 * Runs the daily rewards panel: it fills the cards with the rotation that holds the current day
 * and lets the player claim by the button or by the due card. The button is bound when the view is
 * initialized, until the controller's disposer ends, while the cards are bound anew at each
 * opening. Both ways of claiming meet in Collect, which starts the particles and hands over to the
 * model.
 */
#include "game/shop/daily_rewards/daily_rewards_panel_controller.h"

#include <cmath>

#include "core/formatting/time_formatter.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/economy/feedback/currency_particle_service.h"
#include "game/school_day/schools/school_config.h"
#include "game/shop/daily_rewards/daily_rewards_config.h"
#include "game/shop/daily_rewards/daily_rewards_model.h"
#include "game/shop/daily_rewards/daily_rewards_panel_view.h"
#include "platform/text/format.h"
#include "ui/banner/text_banner_service.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/script_localization.h"
#include "ui/style/inline_sprite.h"

namespace homeroom {
namespace {

// Three columns of two make room for six stats; further ones are left out.
constexpr size_t StatsPerColumn = 2;

DailyRewardDetails DescribeTeacher(const TeacherSettings& teacher, std::string_view schoolName) {
    DailyRewardDetails details{.SchoolText = LocalizationKeys::DailyRewardTeacher(schoolName)};
    size_t shown = 0;
    for (const auto& [kind, level] : teacher.Stats) {
        // Happiness has a text of its own and takes no place in the columns.
        if (kind == StudentStatKind::Happiness) {
            details.HappinessText = text::Format("{0}{1}", InLineSprite::Happiness, level);
        } else if (shown < details.StatTexts.size() * StatsPerColumn) {
            // Counting from 0, stats 0 and 1 go to the first column, 2 and 3 to the second, 4 and
            // 5 to the third.
            auto& column = details.StatTexts[shown++ / StatsPerColumn];
            if (!column.empty()) column += '\n';
            column += text::Format("{0} {1}", ToInlineSprite(kind), level);
        }
    }
    return details;
}

}  // namespace

void DailyRewardsPanelController::Initialize() {
    _panel.ViewInitialized()
        .Subscribe([this](DailyRewardsPanelView& view) { BindCollectButton(view); })
        .AddTo(_disposer);
    _panel.OnOpened().Subscribe([this](DailyRewardsPanelView& view) { ShowRotation(view); }).AddTo(_disposer);
}

void DailyRewardsPanelController::BindCollectButton(DailyRewardsPanelView& view) {
    // 59.8 and 59.2 both become 59, so ticks within the same second do not set the text again.
    const auto wholeSeconds = _model.NextRewardSecondsRemaining()
                                  .Select([](double seconds) { return std::floor(seconds); })
                                  .DistinctUntilChanged();
    rx::CombineLatest(_model.CanCollect(), wholeSeconds)
        .Subscribe([&view](bool canCollect, double seconds) {
            view.CollectButton.SetInteractable(canCollect);
            view.SetCollectText(canCollect ? ScriptLocalization::Claim() : TimeFormatter::ConvertTimeToString(seconds));
        })
        .AddTo(_disposer);

    view.CollectButton.OnClickAsObservable().Subscribe([this] { Collect(); }).AddTo(_disposer);
    view.CollectButton.OnClickNonInteractableAsObservable()
        .Subscribe([this] { _textBannerService.ShowBanner(ScriptLocalization::ComeBackTomorrow()); })
        .AddTo(_disposer);
}

void DailyRewardsPanelController::ShowRotation(DailyRewardsPanelView& view) {
    // For current day 9 the cards start at 8. Once the last rotation is finished they start at 1.
    int day = _config.FirstDayOfRotation(_model.CurrentDay().Value());
    for (auto& card : view.ItemViews) {
        ShowDay(day++, card);
    }
    // The loop leaves the day that follows the plain cards, so ItemViews must hold six for this to
    // be the rotation's seventh.
    ShowDay(day, view.SpecialItemView);
    view.SpecialItemView.SetDetails(DetailsOf(_model.GetRewardItem(day)));
}

void DailyRewardsPanelController::ShowDay(int day, DailyRewardItemView& card) {
    // Tied to the panel's visibility, not to _disposer: bindings from earlier openings would
    // otherwise pile up, and one tap would call Collect several times.
    _itemFactory.Create(day, card, _panel.VisibilityLifecycle());
    card.Button.OnClickAsObservable().Subscribe([this] { Collect(); }).AddTo(_panel.VisibilityLifecycle());
}

DailyRewardDetails DailyRewardsPanelController::DetailsOf(const RewardItem& reward) const {
    // Gems and teachers have something to say on the large card; other rewards leave its texts
    // empty.
    if (reward.GameItemType == GameItemType::Gems) return {.GenericText = ScriptLocalization::DailyRewardBigGems()};
    if (reward.GameItemType != GameItemType::Teachers) return {};

    const auto& teacher = _staffConfig.CustomTeacherForSubTypeId(reward.SubType);
    return DescribeTeacher(teacher, _schools.SchoolById(teacher.SchoolId).SchoolNameKey);
}

void DailyRewardsPanelController::Collect() {
    // The model's Collect pays without asking, so the check is made here for button and cards
    // alike.
    if (!_model.CanCollect().Value()) return;

    // Read before the model collects, since that moves the current day on to another reward.
    const GameItemType type = _model.GetRewardItem(_model.CurrentDay().Value()).GameItemType;
    if (type == GameItemType::Cash) _currencyParticleService.TriggerCurrencyParticles(CurrencyType::Cash);
    if (type == GameItemType::Gems) _currencyParticleService.TriggerCurrencyParticles(CurrencyType::SuperCash);
    _model.Collect();
}

}  // namespace homeroom
