/*
 * Runs the cleaning of one piece of litter and its effect on students. StartCleaning switches
 * _canBeCleaned off, and a timer then raises the progress once a second until Finish takes the
 * piece off the list, tells the listeners and pays the cash. The flag is not switched on again, so
 * a piece accepts one cleaner at most.
 */
#include "game/areas/trash/trash_item_model.h"

#include <cmath>

#include "game/areas/facilities/facilities_config.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/economy/currency/cash_persistence.h"

namespace homeroom {

void TrashItemModel::AffectStudent(Guid studentId) {
    if (!_canBeCleaned.Value()) return;
    const auto loss = static_cast<float>(_config.AmountOfHappinessDecrease);
    _studentStats.ById(studentId).ModifyStatBy(StudentStatKind::Happiness, -loss);
    _characters.ById(studentId).TriggerTrashIndicator();
}

bool TrashItemModel::StartCleaning(Guid cleanerId) {
    const bool byPlayer = cleanerId == Guid::Empty();
    const auto keepsPlayerBusy = [](const auto& trash) { return trash->IsCleanedByUser().Value(); };
    if (!_canBeCleaned.Value()) return false;
    // Janitors skip this check; it holds only the player to one piece at a time.
    if (byPlayer && std::ranges::any_of(_trash.ActiveTrashLocations(), keepsPlayerBusy)) return false;

    const float duration = CleaningDuration(cleanerId);
    // Set before _canBeCleaned, so that whoever hears of that change can already see who is
    // cleaning.
    _isCleanedByUser.SetValue(byPlayer);
    _canBeCleaned.SetValue(false);
    // Ticks count from 0: a duration of 2.5 takes ceil(2.5) = 3 ticks with progress 0.4, 0.8 and
    // 1.2, and the third one finishes.
    rx::Interval(TimeSpan::FromSeconds(1))
        .Take(static_cast<int>(std::ceil(duration)))
        .Subscribe([this, duration, cleanerId](int64_t tick) {
            _cleaningProgress.SetValue(static_cast<float>(tick + 1) / duration);
            if (_cleaningProgress.Value() >= 1) Finish(cleanerId);
        })
        .AddTo(_disposer);
    _cleanStarted.OnNext();
    return true;
}

float TrashItemModel::CleaningDuration(Guid cleanerId) const {
    if (cleanerId == Guid::Empty()) return _config.TimeItTakesToCleanOnClick;
    return _config.FacilityStaffConfig(cleanerId).ActionDuration(
        _facilityStaff.ByIdOrCreate(cleanerId).Level().Value());
}

void TrashItemModel::Finish(Guid cleanerId) {
    // It leaves the list first, or a janitor who hears of the end would be sent to the same piece again.
    _trash.RemoveTrash(*this, cleanerId);
    _cleaned.OnNext();
    _cashPersistence.AddCash(_config.CashAmountOnClean);
}

}  // namespace homeroom
