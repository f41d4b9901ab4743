/*
 * Binds everything that the students need in a level: roster, stats, behaviours, views and the
 * daily arrival. Most classes are bound by their interfaces, so other code does not depend on the
 * implementations. The stores, stat models and behaviour models are bound as repositories, with
 * one element per student id.
 */
#include "game/characters/students/students_installer.h"

#include "core/views/view_bindings.h"
#include "game/characters/indicators/student_stat_indicator.h"
#include "game/characters/stats/stats_unlocked_model.h"
#include "game/characters/stats/student_stat_kind_lists.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/stats/student_stats_store.h"
#include "game/characters/students/student_behaviour_model.h"
#include "game/characters/students/student_data.h"
#include "game/characters/students/student_view_pool.h"
#include "game/characters/students/students_initializer.h"
#include "game/characters/students/students_repository.h"
#include "game/characters/students/students_spawner.h"
#include "repositories/repository_bindings.h"

namespace homeroom {

void InstallStudents(di::Container& container) {
    // Serves both as the roster and as the source of personalities from which StudentViewPool
    // picks a look.
    container.Bind<StudentData>().As<IStudentData, ICharacterPersonalityCollection>();
    container.Bind<StudentStatKindLists>().As<IStudentStatKindLists>();
    container.Bind<StatsUnlockedModel>().As<IStatsUnlockedModel>();
    // The stores in this repository decide who comes to school: StudentsInitializer goes through
    // its elements every morning.
    BindLazyRepository<IStudentPersistenceRepository, StudentStatsStore>(container);
    // Stat and behaviour models are created by StudentsRepository::Create when a student first
    // appears.
    BindManagedRepository<IStudentStatModelRepository, StudentStatModel>(container);
    BindManagedRepository<IStudentBehaviourModelRepository, StudentBehaviourModel>(container);
    BindViewPool<StudentStatIndicatorView>(container);
    container.Bind<StudentViewPool>().As<IStudentViewPool>();
    container.Bind<StudentsRepository>().As<IStudentsRepository>();
    // Bound without an interface, since StudentsInitializer asks for the class itself.
    container.Bind<StudentsSpawner>();
    // Other code gets to see only who rides which bus.
    container.Bind<StudentsInitializer>().As<IBusPassengers>();
}

}  // namespace homeroom
