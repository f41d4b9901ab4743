/*
 * Declares the link between the stored staff and the characters that appear in school.
 * Initialize() is called once and sets up the subscriptions, and from then on the day cycle and
 * changes to the staff drive the private methods.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/base/guid.h"
#include "platform/di/scope.h"

namespace homeroom {

class ICharacterModelRepository;
class IDailyCycleModel;
class IFacilityStaffPersistenceRepository;
class IQuorvelSchedule;
class IStaffPersistence;
class IStaffPersistenceRepository;
class IStaffRepository;
class IStaffSpawner;
struct FacilitiesConfig;
struct SchoolAreasConfig;
struct StaffConfig;

struct StaffInitializerDeps {
    IDisposer& _disposer;
    IDailyCycleModel& _dailyCycleModel;
    IQuorvelSchedule& _schedule;
    IStaffPersistenceRepository& _teachers;
    IFacilityStaffPersistenceRepository& _facilityStaff;
    IStaffRepository& _staff;
    IStaffSpawner& _spawner;
    ICharacterModelRepository& _characterModels;
    const StaffConfig& _staffConfig;
    const FacilitiesConfig& _facilitiesConfig;
    const SchoolAreasConfig& _areasConfig;
};

/// Brings teachers and cooks to school every morning, or as soon as they are hired, and clears them away at night.
class StaffInitializer final : public IInitializable, private StaffInitializerDeps {
public:
    using Deps = StaffInitializerDeps;
    explicit StaffInitializer(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    // Runs at each start of a day and opens the subscriptions that _day holds.
    void SpawnCharacters();
    void SpawnTeacher(const IStaffPersistence& teacher);
    void SpawnIfCook(Guid id);
    void Spawn(int visualVariant, Guid id);
    // Sends a dismissed teacher home, after the current period if they are not bound for the staff
    // room.
    void Release(Guid id);

    // Holds what must end with the day, including releases still waiting for a change of period.
    // The base class with _disposer is constructed first, so it can be used here.
    CustomLifecycle _day{_disposer};
};

}  // namespace homeroom
