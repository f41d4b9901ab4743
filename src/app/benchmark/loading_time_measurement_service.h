#pragma once

#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IPerformanceMetricProvider;
class Loop;

class IGameStateProvider {
public:
    virtual ~IGameStateProvider() = default;
    virtual rx::ReadOnlyProperty<bool> Initialized() const = 0;
};

class IGameStateUpdater {
public:
    virtual ~IGameStateUpdater() = default;
    virtual void SetInitialized() = 0;
};

class GameInitializedService final : public IGameStateProvider, public IGameStateUpdater {
public:
    rx::ReadOnlyProperty<bool> Initialized() const override { return _initialized; }
    void SetInitialized() override { _initialized.SetValue(true); }

private:
    rx::Property<bool> _initialized;
};

class ILoadingTimeMeasurementService {
public:
    virtual ~ILoadingTimeMeasurementService() = default;

    /// One value for each completed load. The first counts from the application's start.
    virtual rx::Observable<float> LoadingTimeMs() const = 0;
    /// Fires for every load but the first.
    virtual rx::Observable<> LoadingStarted() const = 0;
};

struct LoadingTimeMeasurementServiceDeps {
    IGameStateProvider& _gameStateProvider;
    IPerformanceMetricProvider& _performanceMetricProvider;
    Loop& _loop;
    IDisposer& _disposer;
};

/// A load lasts until the end of the frame in which the game is reported as initialised.
class LoadingTimeMeasurementService final : public ILoadingTimeMeasurementService,
                                            public IInitializable,
                                            private LoadingTimeMeasurementServiceDeps {
public:
    using Deps = LoadingTimeMeasurementServiceDeps;
    explicit LoadingTimeMeasurementService(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::Observable<float> LoadingTimeMs() const override { return _loadingTimeMs; }
    rx::Observable<> LoadingStarted() const override { return _loadingStarted; }

private:
    void MeasureLoadFrom(float startMs);
    void AwaitNextLoad();

    rx::Subject<float> _loadingTimeMs;
    rx::Subject<> _loadingStarted;
};

}  // namespace homeroom
