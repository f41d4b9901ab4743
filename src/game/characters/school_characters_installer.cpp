/*
 * Registers configs and character classes with the dependency container, in three functions that
 * can be called for different scopes. The configs are bound to their JSON files, and the
 * navigation classes are bound here one by one. Characters, students and staff are left to
 * installers of their own.
 */
#include "game/characters/school_characters_installer.h"

#include "extensions/binding_extensions.h"
#include "game/characters/character/character_installer.h"
#include "game/characters/character/character_speed_config.h"
#include "game/characters/indicators/intention_indicator_config.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/navigation/waypoint_container.h"
#include "game/characters/queues/queue_pool.h"
#include "game/characters/staff/staff_config.h"
#include "game/characters/staff/staff_installer.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/stats/student_stats_config.h"
#include "game/characters/students/students_installer.h"

namespace homeroom {

void InstallCharacterConfigs(di::Container& container) {
    BindConfig<CharacterSpeedConfig>(container, "config/character_speed.json");
    BindConfig<CharacterIntentionIndicatorConfig>(container, "config/intention_indicator.json");
    BindConfig<StudentStatThresholdConfig>(container, "config/student_stat_thresholds.json");
    BindConfig<StudentStatsConfig>(container, "config/student_stats.json");
    BindConfig<StaffConfig>(container, "config/staff.json");
}

void InstallNavigation(di::Container& container) {
    container.Bind<WaypointContainer>().As<IWaypointContainer>();
    // Bound without an interface, so users ask for the class itself.
    container.Bind<SpawnLocationView>();
    // The queues live inside the pool object. Code that asks for a view must share the pool with
    // the code that asked for the model, or GetQueueView throws.
    container.Bind<QueuePool>().As<IQueuePool>();
}

void InstallSchoolCharacters(di::Container& container) {
    InstallCharacter(container);
    InstallStudents(container);
    InstallStaff(container);
}

}  // namespace homeroom
