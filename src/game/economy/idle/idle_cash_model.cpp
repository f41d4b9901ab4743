/*
 * Turns seconds away into an offer of cash and later pays it out. The unclaimed funding in the
 * persistence links the two steps: RecalculateIdleCashForSeconds writes it, and PayOut reads and
 * clears it.
 */
#include "game/economy/idle/idle_cash_model.h"

#include "app/savegame/savegame_scheduler.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/economy/idle/idle_cash_calculation_model.h"
#include "game/economy/idle/idle_offline_seconds_model.h"
#include "game/economy/idle/idle_savegame_persistence.h"
#include "game/economy/idle/max_idle_time_provider.h"

namespace homeroom {

void IdleCashModel::Initialize() {
    _offlineSecondsModel.TriggerIdleCashPanel()
        .Where([this] { return _activated; })
        .Subscribe([this](int64_t seconds) { Offer(seconds); })
        .AddTo(_disposer);
    // Cash still on offer at the final save is paid without a multiplier. This goes straight to
    // PayOut, so IdleCashReceived stays silent.
    _savegameScheduler.OnBeforeFinalSaving()
        .Where([this] { return _idlePersistence.UnclaimedFunding() > 0; })
        .Subscribe([this] { PayOut(1); })
        .AddTo(_disposer);
}

IdleCashPanelDto IdleCashModel::RecalculateIdleCashForSeconds(int64_t seconds) {
    // With a cap of 7200 and 10000 seconds away, 7200 are paid. The interval runs from the start
    // of the absence, so it is the end that is cut off, along with boosts that ran only then.
    const int64_t rewardSeconds = std::min(_maxIdleTimeProvider.MaxIdleTime().Value(), seconds);
    const DateTime start = _offlineSecondsModel.OfflineSince();
    const DateTimeInterval away(start, start.AddSeconds(static_cast<double>(rewardSeconds)));
    // Replaces the earlier amount rather than adding to it, so the same absence can be priced
    // again when the cap changes.
    _idlePersistence.SetUnclaimedFunding(_calculationModel.CalculateRewards(away));
    return {rewardSeconds, seconds, _idlePersistence.UnclaimedFunding()};
}

void IdleCashModel::GiveIdleCashWithAdGainedData(const IdleCashGainedData& data) {
    // The payment is worked out from the stored funding; the data's IdleCash is only passed on to
    // the listeners, who hear of it after the cash is paid.
    GiveIdleCash(data.Multiplier);
    _multipliedReceived.OnNext(data);
}

void IdleCashModel::Offer(int64_t seconds) {
    const auto offer = RecalculateIdleCashForSeconds(seconds);
    if (offer.Cash > 0) _triggerPanelOpen.OnNext(offer);
}

double IdleCashModel::PayOut(double multiplier) {
    const double amount = _idlePersistence.UnclaimedFunding() * multiplier;
    // Cleared first: whoever hears of the new balance may save, or throw.
    _idlePersistence.ResetUnclaimedFunding();
    _offlineSecondsModel.ResetIdleSeconds();
    _cashPersistence.AddCash(amount);
    return amount;
}

}  // namespace homeroom
