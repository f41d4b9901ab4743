/*
 * Starts the gauge at the configured initial happiness, then replaces that with the mean over the
 * students at each panel tick. The gauge's value, its colour and the bonus text are set together
 * from the same number. A separate path toggles the tooltip, which closes by itself after a few
 * seconds.
 */
#include "ui/hud/happiness_hud_controller.h"

#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/school_day/tickers/panel_ticker_provider.h"
#include "ui/hud/happiness_hud_view.h"

namespace homeroom {
namespace {

constexpr auto Happiness = StudentStatKind::Happiness;
constexpr double TooltipShownSeconds = 4;

}  // namespace

void HappinessHudController::Initialize() {
    _view.Progress.SetMaxValue(StudentStatThresholdConfig::StatLimit);
    Show(StudentStatThresholdConfig::GetInitial(Happiness));
    _panelTickerProvider.PanelTicker().Subscribe([this] { ShowAverage(); }).AddTo(_disposer);
    _view.TooltipButton.OnClickAsObservable().Subscribe([this] { ToggleTooltip(); }).AddTo(_disposer);
}

void HappinessHudController::ShowAverage() {
    const auto& students = _stores.Elements();
    // With no students there is no mean: the gauge keeps its last value, and the division by zero
    // is avoided.
    if (students.IsEmpty()) return;
    double sum = 0;
    for (const auto& student : students) {
        sum += student->GetStat(Happiness).Value();
    }
    Show(static_cast<float>(sum / students.Count()));
}

void HappinessHudController::Show(float happiness) {
    _view.Progress.SetValueAndColor(happiness,
                                    _thresholdConfig.GetKnowledgeBonusColorForStatAtValue(Happiness, happiness));
    _view.SetBonusText(_thresholdConfig.GetKnowledgeBonusForStatAtValue(Happiness, happiness));
}

void HappinessHudController::ToggleTooltip() {
    // Dropping the pending timer first keeps an earlier showing's timeout from closing a tooltip
    // that was reopened within its 4 seconds.
    _tooltipLifecycle.Reset();
    if (_view.IsTooltipShown()) {
        _view.HideTooltip();
        return;
    }
    _view.ShowTooltip();
    rx::Timer(TimeSpan::FromSeconds(TooltipShownSeconds))
        .Subscribe([this] { _view.HideTooltip(); })
        .AddTo(_tooltipLifecycle);
}

}  // namespace homeroom
