/*
 * Registers the staff classes with the container, mostly under their interfaces, so that the
 * others can ask for them without knowing the implementation. It only makes bindings and creates
 * nothing itself.
 */
#include "game/characters/staff/staff_installer.h"

#include "game/characters/facility_staff/facility_staff_persistence.h"
#include "game/characters/facility_staff/janitor_initializer.h"
#include "game/characters/facility_staff/janitor_position_repository.h"
#include "game/characters/staff/staff_area_assignments_model.h"
#include "game/characters/staff/staff_behaviour_model.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/characters/staff/staff_hiring_persistence.h"
#include "game/characters/staff/staff_initializer.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/characters/staff/staff_repository.h"
#include "game/characters/staff/staff_spawner.h"
#include "game/characters/staff/staff_stat_bonus_model.h"
#include "game/characters/staff/staff_view_pool.h"
#include "repositories/repository_bindings.h"

namespace homeroom {

void InstallStaff(di::Container& container) {
    container.Bind<StaffPersistenceRepository>().As<IStaffPersistenceRepository>();
    container.Bind<StaffHiringPersistence>().As<IStaffHiringPersistence>();
    container.Bind<FacilityStaffPersistenceRepository>().As<IFacilityStaffPersistenceRepository>();
    container.Bind<StaffViewPool>().As<IStaffViewPool>();

    // Janitor positions use the add-only kind of managed repository, unlike the behaviours below.
    BindManagedAddOnlyRepository<IJanitorPositionRepository>(container);
    container.Bind<JanitorInitializer>();

    container.Bind<StaffAreaAssignmentsModel>().As<IStaffAreaAssignmentsModel>();
    // The three interfaces belong to one model: a listener on IStaffTrigger hears a hire only from
    // the instance on which it was made.
    container.Bind<StaffHiringModel>().As<IStaffHiringModel, IStaffTrigger, IStaffHiringModelCheats>();
    container.Bind<StaffStatBonusModel>().As<IStaffStatBonusModel>();
    // A behaviour model needs an id and a disposer of its own, so it is made for each staff member
    // through a repository.
    BindManagedRepository<IStaffBehaviourModelRepository, StaffBehaviourModel>(container);
    container.Bind<StaffRepository>().As<IStaffRepository>();
    container.Bind<StaffSpawner>().As<IStaffSpawner>();
    container.Bind<StaffInitializer>();
}

}  // namespace homeroom
