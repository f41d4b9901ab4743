/*
 * Gives a student who comes by bus the happiness of that bus's item plus that of the stop's items
 * that influence the whole room. Each sum is taken when first needed and kept until the next day
 * starts, so an upgrade made after that doesn't change it for the rest of the day.
 */
#include "game/areas/buses/bus_area_happiness_model.h"

#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {
namespace {

float HappinessOf(const IUpgradeableAreaModel& stop, const auto& counts) {
    float sum = 0;
    for (const auto* item : stop.Items()) {
        const StatGains& gains = item->GetStatGainsPerTick();
        const auto gain = gains.find(StudentStatKind::Happiness);
        // The filter is asked only about items that have a happiness gain at all; the others add
        // nothing.
        if (gain != gains.end() && counts(*item)) sum += gain->second;
    }
    return sum;
}

}  // namespace

BusAreaHappinessModel::BusAreaHappinessModel(Deps deps, AreaId id, IDisposer& disposer) : Deps(deps), _id(id) {
    _dailyCycle.StartDay()
        .Subscribe([this] {
            _busGains.clear();
            _wholeRoomGain.reset();
        })
        .AddTo(disposer);
}

void BusAreaHappinessModel::ApplyHappinessToStudent(int busId, Guid studentId) {
    const IUpgradeableAreaModel& stop = _upgradeableAreas.UpgradeableAreaById(_id);
    if (!_busGains.contains(busId)) {
        _busGains[busId] = HappinessOf(stop, [&](const auto& item) { return item.ItemId().ItemId == busId; });
    }
    if (!_wholeRoomGain) {
        _wholeRoomGain = HappinessOf(stop, [](const auto& item) { return item.InfluencesWholeRoom(); });
    }

    // With 2 from the bus and 1.5 from the room, the student gets 3.5.
    const float gain = _busGains[busId] + *_wholeRoomGain;
    // Without a positive gain the student's stat stays as it is and no indicator shows.
    if (gain <= 0) return;
    const StudentEntity& student = _students.StudentById(studentId);
    student.StudentStat.ModifyStatBy(StudentStatKind::Happiness, gain);
    student.Character.TriggerAreaIndicator(_id);
}

}  // namespace homeroom
