/*
 * Registers the class repository and the initializer that fills it, so that classes appear once
 * the container's initializers run.
 */
#include "game/school_day/classes/school_classes_installer.h"

#include "game/school_day/classes/class_entity.h"
#include "game/school_day/classes/school_class_initializer.h"
#include "repositories/repository_bindings.h"

namespace homeroom {

void InstallSchoolClasses(di::Container& container) {
    container.Bind<SchoolClassInitializer>();
    BindManagedRepository<IClassEntityRepository, ClassEntity>(container);
}

}  // namespace homeroom
