/*
 * Registers the classroom classes with the container under their interfaces, so that other code
 * depends on IAreaManager, IClassroomsPool and IClassroomCountModel rather than on the concrete
 * types.
 */
#include "game/areas/classrooms/classroom_installer.h"

#include "game/areas/classrooms/classroom_count_model.h"
#include "game/areas/classrooms/classroom_initializer.h"
#include "game/areas/classrooms/classrooms_pool.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallClassrooms(di::Container& container) {
    container.Bind<ClassroomInitializer>().As<IAreaManager>();
    container.Bind<ClassroomsPool>().As<IClassroomsPool>();
    container.Bind<ClassroomCountModel>().As<IClassroomCountModel>();
}

}  // namespace homeroom
