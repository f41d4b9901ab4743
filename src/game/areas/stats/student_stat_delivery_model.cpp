/*
 * Works out what one tick in an area does to a student's stats. The constructor picks the items
 * that influence the whole room, and each notice of a level sums their gains anew into _roomGains.
 * ApplyStatsToStudent starts from that sum, adds the item in use and scales the result by the
 * staff bonus.
 */
#include "game/areas/stats/student_stat_delivery_model.h"

#include "core/logging/logger.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/staff/staff_stat_bonus_model.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/students/students_repository.h"

namespace homeroom {
namespace {

void AddGainsOf(const IUpgradeableAreaItemModel& item, StatGains& total) {
    for (const auto& [kind, gain] : item.GetStatGainsPerTick()) {
        total[kind] += gain;
    }
}

}  // namespace

StudentStatDeliveryModel::StudentStatDeliveryModel(Deps deps, AreaId id, IDisposer& disposer)
    : Deps(deps), _area(_upgradeableAreas.UpgradeableAreaById(id)) {
    std::ranges::copy_if(_area.Items(), std::back_inserter(_wholeRoomItems),
                         &IUpgradeableAreaItemModel::InfluencesWholeRoom);
    for (const auto* item : _wholeRoomItems) {
        item->CurrentLevel().Subscribe([this] { RecalculateRoomStatGains(); }).AddTo(disposer);
    }
}

void StudentStatDeliveryModel::ApplyStatsToStudent(StudentEntity& student) {
    ApplyStatsToStudent(student, student.Character.CurrentInteractionItemId());
}

void StudentStatDeliveryModel::ApplyStatsToStudent(StudentEntity& student, std::optional<AreaItemId> itemInUse) {
    // A copy, so that the item in use counts for this student alone and the room's sum stays as it
    // was.
    _tickGains = _roomGains;
    if (itemInUse) {
        if (const auto* item = _area.ItemById(*itemInUse)) {
            AddGainsOf(*item, _tickGains);
        } else {
            _logger.Error("Upgradeable Item {0} no set", *itemInUse);
        }
    }
    for (const auto& [kind, gain] : _tickGains) {
        // The bonus is a fraction on top: a gain of 4 with a bonus of 0.25 gives 4 * 1.25 = 5.
        student.StudentStat.ModifyStatBy(kind, gain * (_staffBonus.StatBonusByArea(_area.Id(), kind) + 1));
    }
}

void StudentStatDeliveryModel::RecalculateRoomStatGains() {
    // AddGainsOf only adds, so without this each new level would pile onto the old sum.
    _roomGains.clear();
    for (const auto* item : _wholeRoomItems) {
        AddGainsOf(*item, _roomGains);
    }
}

}  // namespace homeroom
