/*
 * Prices instant cash as a number of seconds of idle income at the current rate, either once or as
 * a property that follows the rate.
 */
#include "game/economy/instant_cash/instant_cash_model.h"

#include <cmath>

#include "extensions/dictionary_extensions.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"

namespace homeroom {

InstantCashData::InstantCashData(const std::vector<InstantCashPackagesEntity>& rows)
    : _rows(ToDictionary(rows, &InstantCashPackagesEntity::InstantCashType)) {}

rx::ReadOnlyProperty<double> InstantCashModel::GetReactiveCashAmount(int instantCashId, IDisposer& disposer) const {
    // Looked up once, so an unknown id throws here and not later in a subscriber.
    const double seconds = GetInstantCashTimeInSeconds(instantCashId);
    return _idleCashPerSecondProvider.IdleCashPerSecond()
        .Select([seconds](double rate) { return std::floor(seconds * rate); })
        .ToReadOnlyProperty(disposer);
}

double InstantCashModel::GetCashAmount(int instantCashId) const {
    const double rate = _idleCashPerSecondProvider.IdleCashPerSecond().Value();
    // Rounded down to whole cash: 90 seconds at 1.25 a second is 112.5 and pays 112.
    // `GetReactiveCashAmount` must round the same way, or the two would disagree.
    return std::floor(GetInstantCashTimeInSeconds(instantCashId) * rate);
}

double InstantCashModel::GetInstantCashTimeInSeconds(int instantCashId) const {
    return _data.GetInstantCashTimeInSeconds(instantCashId);
}

}  // namespace homeroom
