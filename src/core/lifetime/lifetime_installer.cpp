/*
 * Registers the lifetime services of one container, so that what is resolved there ends with that
 * container's disposer.
 */
#include "core/lifetime/lifetime_installer.h"

#include "core/lifetime/custom_lifecycle.h"
#include "core/lifetime/sub_context.h"
#include "platform/di/container.h"

namespace homeroom {

void BindDisposers(di::Container& container, DisposerType type, std::string identifier) {
    container.Bind<Disposer>(type, std::move(identifier)).As<IDisposer>();
    // The parent comes from the resolving scope. Through the factory below, the caller names it
    // instead.
    container.BindValue([](di::Container& scope) { return CustomLifecycle(scope.Resolve<IDisposer>()); })
        .As<ICustomLifecycle>()
        .Transient();
    container.Bind<SubContextFactory>().As<ISubContextFactory>();
    container.BindFactory<ICustomLifecycle, CustomLifecycle, IDisposer&>();
}

}  // namespace homeroom
