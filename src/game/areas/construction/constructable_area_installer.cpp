/*
 * Binds the repository interface for constructions to a managed repository whose elements are
 * ConstructableAreaModel objects.
 */
#include "game/areas/construction/constructable_area_installer.h"

#include "game/areas/construction/constructable_area_model.h"
#include "repositories/repository_bindings.h"

namespace homeroom {

void InstallConstructableAreas(di::Container& container) {
    BindManagedRepository<IConstructableAreaModelRepository, ConstructableAreaModel>(container);
}

}  // namespace homeroom
