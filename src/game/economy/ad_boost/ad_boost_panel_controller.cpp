/*
 * Fills the advert boost panel once its view is ready. Initialize waits for the view, then Bind
 * connects the video button, the slot for consecutive adverts and the countdown, which redraws
 * both bars and the text when the whole second changes.
 */
#include "game/economy/ad_boost/ad_boost_panel_controller.h"

#include "core/formatting/time_formatter.h"
#include "game/economy/ad_boost/ad_boost_button_controller_service.h"
#include "game/economy/ad_boost/ad_boost_panel_view.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

float ShareOfCap(double seconds) {
    // The clamp matters for the potential bar: 6000 seconds left and 1800 more make 7800 of 7200,
    // which shows as full.
    return std::clamp(float(seconds / IAdTimedBoostModel::TotalBoostTimePossible), 0.0F, 1.0F);
}

void ShowRemainingTime(AdBoostPanelView& view, double seconds) {
    view.SetProgress(ShareOfCap(seconds));
    view.SetPotential(ShareOfCap(seconds + IAdTimedBoostModel::AddingBoostDuration));
    view.SetRemainingTime(ScriptLocalization::TimeLeft() + ' ' + TimeFormatter::ConvertTimeToString(seconds));
}

}  // namespace

void AdBoostPanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](AdBoostPanelView& view) { Bind(view); }).AddTo(_disposer);
}

void AdBoostPanelController::Bind(AdBoostPanelView& view) {
    _buttonService.SetupVideoButton(view.WatchButton, _disposer);
    _consecutiveAdFactory.Create(view.ConsecutiveAdSlot, _disposer);
    _adBoost.RemainingWholeSeconds()
        .Subscribe([&view](double seconds) { ShowRemainingTime(view, seconds); })
        .AddTo(_disposer);
}

}  // namespace homeroom
