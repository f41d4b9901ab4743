/*
 * Builds child containers and ties their end to a handle, to the factory and to the frame updates
 * of their services. The handle's lifetime receives the container's disposal first and the tick
 * subscriptions after it.
 */
#include "core/lifetime/sub_context.h"

#include "core/events/dispatcher.h"
#include "core/lifetime/lifetime_installer.h"
#include "platform/base/error_log.h"
#include "platform/di/container.h"

namespace homeroom {

SubContext SubContextFactory::Create(std::string identifier, const Installer& install) {
    SubContext context;
    const auto child = MakeDeferred<di::Container>(&_parent);
    BindDisposers(*child, DisposerType::SubContext, std::move(identifier));
    // Services get a copy of the handle, and disposing it ends the same lifetime as the one
    // returned.
    child->BindValue([context](di::Container&) { return context; }).As<ISubContextDisposer>();
    error_log::Guarded([&] { install(*child); });

    // Registered before the start, so that a service may end the child while it initialises.
    OnDisposal(context, [child] { child->Dispose(); });
    // This makes the factory's own disposal end the child too.
    _subContexts.Add(context._lifetime);
    child->Start();
    // Ticks are subscribed only after the start, so no service is ticked before it has been
    // started.
    for (auto* tickable : child->ResolveOwn<ITickable>()) {
        StartTicking(*tickable, context);
    }
    return context;
}

void SubContextFactory::Dispose() {
    _subContexts.Dispose();
}

void SubContextFactory::StartTicking(ITickable& tickable, IDisposer& ticks) {
    _dispatcher.EveryUpdate().Subscribe([&tickable] { tickable.Tick(); }).AddTo(ticks);
    _dispatcher.EveryLateUpdate().Subscribe([&tickable] { tickable.LateTick(); }).AddTo(ticks);
    _dispatcher.EveryFixedUpdate().Subscribe([&tickable] { tickable.FixedTick(); }).AddTo(ticks);
}

}  // namespace homeroom
