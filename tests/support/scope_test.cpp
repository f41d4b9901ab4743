/*
 * Opens the container that a test works in, closes it in a fixed order, and can act out a player's
 * absence.
 */
#include "support/scope_test.h"

#include "core/core_installer.h"
#include "core/lifetime/lifetime_installer.h"

namespace homeroom {
namespace {

IDisposer& InstallScope(di::Container& container, Loop& loop) {
    container.BindInstance(loop);
    InstallCore(container);
    BindDisposers(container, DisposerType::Project);
    return container.Resolve<IDisposer>();
}

}  // namespace

ScopeTest::ScopeTest() : _disposer(InstallScope(_container, _loop)) {}

void ScopeTest::TearDown() {
    // The container goes first, so that what the scope emits while it ends is still recorded.
    _container.Dispose();
    _recorders.Dispose();
    DrainDeferred();
}

void ScopeTest::GoAway(double seconds) {
    _loop.Pause();
    _loop.SetUtcNow(_loop.UtcNow().AddSeconds(seconds));
    _loop.Resume();
}

}  // namespace homeroom
