/*
 * Registers the ticker and the factories of the behaviour trees with the container, each under its
 * interface, so that the code that makes trees need not know the concrete classes.
 */
#include "game/characters/behaviour/actor_behaviour_installer.h"

#include "game/characters/behaviour/nodes/movement_nodes.h"
#include "game/characters/behaviour/tree/behaviour_tree_ticker.h"
#include "game/characters/behaviour/trees/area_tree.h"
#include "game/characters/behaviour/trees/janitor_tree.h"
#include "game/characters/behaviour/trees/staff_trees.h"
#include "game/characters/behaviour/trees/student_trees.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallActorBehaviour(di::Container& container) {
    container.Bind<BehaviourTreeTicker>().As<IBehaviourTreeTicker>();
    // Bound without an interface, so whoever needs it has to ask for the class itself.
    container.Bind<PlaceChooser>();
    container.Bind<StudentBehaviourFactory>().As<IStudentBehaviourFactory>();
    container.Bind<StaffBehaviourFactory>().As<IStaffBehaviourFactory>();
    container.Bind<JanitorBehaviourTreeFactory>().As<IJanitorBehaviourTreeFactory>();
    container.Bind<SchoolAreaBehaviourFactory>().As<ISchoolAreaBehaviourFactory>();
}

}  // namespace homeroom
