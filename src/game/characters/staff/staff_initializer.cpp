/*
 * Keeps the characters in school in step with the stored staff. Each start of a day puts teachers
 * and cooks into the staff repository and then follows hires and dismissals until the day ends.
 * Spawning has two stages: an entry is created in the repository, and one frame after it becomes
 * visible the spawner is called for it. A dismissed teacher is released at once or at the next
 * change of period.
 */
#include "game/characters/staff/staff_initializer.h"

#include "core/logging/guard.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/characters/character/character_model.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/characters/staff/staff_repository.h"
#include "game/characters/staff/staff_spawner.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/quorvel_schedule.h"
#include "game/school_day/schools/school_areas_config.h"

namespace homeroom {

void StaffInitializer::Initialize() {
    // The stored teachers must be loaded before a day can start, since SpawnCharacters() goes
    // through them.
    _teachers.SetupInitialStaff();
    _dailyCycleModel.StartDay().Subscribe([this] { SpawnCharacters(); }).AddTo(_disposer);
    _dailyCycleModel.EndDay()
        .Subscribe([this] {
            // Whoever is hired during the night comes in the morning, with the others.
            _day.Reset();
            _staff.RemoveAllStaff();
        })
        .AddTo(_disposer);
    _staff.VisibleStaff()
        .ObserveAdd()
        .DelayFrame(1)
        .Subscribe([this](const auto& added) {
            // The entry may have been removed or replaced during the frame of delay, so it is
            // looked up again.
            if (_staff.VisibleStaff().Contains(added.Value)) _spawner.Spawn(added.Value->EntityId);
        })
        .AddTo(_disposer);
}

void StaffInitializer::SpawnCharacters() {
    // Ends the subscriptions of an earlier day, or a hire would be handled twice.
    _day.Reset();
    const auto& teachers = _teachers.Elements();
    const auto& facilityStaff = _facilityStaff.Elements();
    for (const auto& teacher : teachers) {
        SpawnTeacher(*teacher);
    }
    for (const auto& member : facilityStaff) {
        SpawnIfCook(member->Id());
    }

    // Those already present were handled by the loops above, so these subscriptions deal with
    // later changes.
    facilityStaff.ObserveAdd().Subscribe([this](const auto& added) { SpawnIfCook(added.Value->Id()); }).AddTo(_day);
    teachers.ObserveAdd().Subscribe([this](const auto& added) { SpawnTeacher(*added.Value); }).AddTo(_day);
    teachers.ObserveRemove().Subscribe([this](const auto& removed) { Release(removed.Value->Id()); }).AddTo(_day);
}

void StaffInitializer::SpawnTeacher(const IStaffPersistence& teacher) {
    Spawn(teacher.VisualVariant().Value(), teacher.Id());
}

void StaffInitializer::SpawnIfCook(Guid id) {
    // Janitors are in the same repository but are passed over here.
    if (_facilitiesConfig.IsCook(id)) Spawn(_facilitiesConfig.FacilityStaffConfig(id).VisualVariant, id);
}

void StaffInitializer::Spawn(int visualVariant, Guid id) {
    if (!Guard::IsTrue(id != Guid::Empty(), "id != Guid.Empty")) return;
    // Any earlier entry with this id goes first, so spawning again replaces it rather than adding
    // a second.
    _staff.RemoveStaff(id);
    _staff.Create(_staffConfig.ByVisualVariant(visualVariant).Type, id);
}

void StaffInitializer::Release(Guid id) {
    ICharacterModel* character = _characterModels.Find(id);
    // Someone dismissed without a character in school needs no release.
    if (!character) return;
    // A teacher bound for the staff room has no lesson to finish.
    if (character->CurrentIntention().Value() == _areasConfig.TeacherRooms.front()) {
        return character->TriggerReleasedFromPeriod();
    }
    // A lesson is taught to its end.
    _schedule.CurrentPeriod()
        .Changes()
        .Take(1)
        .Subscribe([this, id] {
            ICharacterModel* leaving = _characterModels.Find(id);
            // By then the character may be gone, or the same id may be on the staff again, and in
            // neither case is there anyone to send home.
            if (leaving && !_teachers.Contains(id)) leaving->TriggerReleasedFromPeriod();
        })
        .AddTo(_day);
}

}  // namespace homeroom
