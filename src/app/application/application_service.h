#pragma once

#include "platform/di/deps.h"
#include "platform/rx/property.h"

namespace homeroom {

namespace device {
class IScreenSaver;
}

class IApplicationStateProvider {
public:
    virtual ~IApplicationStateProvider() = default;

    /// Emits each time a level has completed its start-up. It does not replay.
    virtual rx::Observable<> OnLevelInitialized() const = 0;
    /// True from then until that level ends.
    virtual rx::ReadOnlyProperty<bool> IsLevelInitialized() const = 0;
};

class IApplicationStateUpdater {
public:
    virtual ~IApplicationStateUpdater() = default;
    virtual void NotifyLevelInitialized(IDisposer& levelContextDisposer) = 0;
};

struct ApplicationServiceDeps {
    device::IScreenSaver& _screenSaver;
};

/// Keeps the screen on while the game is played, and tells features that need a complete level when there is one.
class ApplicationService final : public IApplicationStateProvider,
                                 public IApplicationStateUpdater,
                                 public IInitializable,
                                 private ApplicationServiceDeps {
public:
    using Deps = ApplicationServiceDeps;
    explicit ApplicationService(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<> OnLevelInitialized() const override { return _onLevelInitialized; }
    rx::ReadOnlyProperty<bool> IsLevelInitialized() const override { return _isLevelInitialized; }
    void NotifyLevelInitialized(IDisposer& levelContextDisposer) override;

private:
    rx::Property<bool> _isLevelInitialized;
    rx::Subject<> _onLevelInitialized;
};

}  // namespace homeroom
