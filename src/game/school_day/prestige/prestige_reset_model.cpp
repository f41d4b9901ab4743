/*
 * Wipes the progress a school loses when it prestiges. It listens to the progress model and, at
 * each raise, has every repository reset its part for the current school, then clears the idle
 * earnings.
 */
#include "game/school_day/prestige/prestige_reset_model.h"

#include "game/areas/construction/constructable_area_persistence.h"
#include "game/areas/decorations/decoration_persistence.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/economy/idle/idle_savegame_persistence.h"
#include "game/school_day/progress/progress_model.h"

namespace homeroom {

void PrestigeResetModel::Initialize() {
    // The progress model raises this before it asks for the reload, so the next level starts from
    // the cleared data.
    _progressModel.OnPrestigeRaised().Subscribe([this] { ResetSchool(); }).AddTo(_disposer);
}

void PrestigeResetModel::ResetSchool() {
    // The saved prestige level is already the new one at this point, as the progress model sets it
    // before it notifies.
    _upgradeableAreas.ResetCurrentUpgradeableAreasBecauseOfPrestigeIncrease();
    _constructableAreas.ResetCurrentConstructableAreasBecauseOfPrestigeIncrease();
    _decoratedAreas.ResetCurrentDecoratedAreasBecauseOfPrestigeIncrease();
    _facilityStaff.ResetCurrentFacilityStaffBecauseOfPrestigeIncrease();
    _teachers.ResetCurrentTeachersBecauseOfPrestigeIncrease();
    _idlePersistence.ResetLastIdleCollectedTimeStamp();
    _idlePersistence.ResetUnclaimedFunding();
    // Unpaid seconds would bring the cash back as the next level starts.
    _idlePersistence.SetOfflineSeconds(0);
}

}  // namespace homeroom
