/*
 * Writes an offer into the panel's texts and places three shares on one time scale: the paid
 * seconds, the whole absence and the current cap.
 */
#include "game/economy/idle/idle_cash_panel_view.h"

#include "core/formatting/number_formatter.h"
#include "core/formatting/time_formatter.h"
#include "game/economy/idle/idle_cash_model.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {

void IdleCashPanelView::Show(const IdleCashPanelDto& offer, int64_t maxTime, int64_t nextMaxTime) {
    // The scale ends at nextMaxTime, which has to be above zero. With a cap of 7200, a next cap of
    // 14400 and 10000 seconds away, the paid bar and the cap mark stand at 0.5 and the unlimited
    // bar at about 0.69.
    const auto share = [=](int64_t seconds) { return std::clamp(float(seconds) / float(nextMaxTime), 0.0F, 1.0F); };
    _cash.SetText(NumberFormatter::MinifyFormat(offer.Cash));
    _time.SetText(LocalizationKeys::OfflineTime(double(offer.Seconds)));
    _maxTime.SetText(LocalizationKeys::IdleCashPanelMaxIdleTime(double(maxTime)));
    _sliderMaxTime.SetText(TimeFormatter::ConvertTimeToShortString(double(maxTime)));
    _sliderNextMaxTime.SetText(TimeFormatter::ConvertTimeToShortString(double(nextMaxTime)));
    _idleTimeProgressBar.SetValue(share(offer.RewardSeconds));
    _idleTimeUnlimitedProgressBar.SetValue(share(offer.Seconds));
    Set("capShare", share(maxTime));
}

}  // namespace homeroom
