/*
 * Binds a scope's disposers and then one disposer repository for each kind of id, so a new kind of
 * id with a lifetime of its own needs a line here.
 */
#include "app/composition/disposer_bindings.h"

#include "core/lifetime/lifetime_installer.h"
#include "game/areas/ids/area_id.h"
#include "game/areas/ids/decoration_component_id.h"
#include "game/school_day/ids/class_id.h"
#include "game/school_day/ids/school_id.h"
#include "platform/base/guid.h"
#include "repositories/repository_bindings.h"

namespace homeroom {
namespace {

// Passed as the initial capacity of the repository keyed by `Guid`; the other repositories keep
// their defaults.
constexpr size_t ExpectedCharacters = 64;

}  // namespace

void BindDisposersAndDisposerRepositories(di::Container& container, DisposerType type, std::string identifier) {
    BindDisposers(container, type, std::move(identifier));
    BindDisposerRepository<AreaId>(container);
    BindDisposerRepository<Guid>(container, {.InitialCapacity = ExpectedCharacters});
    BindDisposerRepository<ClassId>(container);
    BindDisposerRepository<SchoolId>(container);
    BindDisposerRepository<DecorationComponentId>(container);
}

}  // namespace homeroom
