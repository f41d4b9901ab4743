#pragma once

#include "platform/di/scope.h"
#include "platform/rx/property.h"

namespace homeroom {

class IDispatcher;
class Loop;

class IFPSService {
public:
    virtual ~IFPSService() = default;

    /// 0 until the first measurement. It is taken on scaled time, so none is taken while the game is paused.
    virtual rx::ReadOnlyProperty<int> CurrentFramesPerSecond() const = 0;
};

struct FPSServiceDeps {
    Loop& _loop;
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
};

class FPSService final : public IFPSService, public IInitializable, private FPSServiceDeps {
public:
    using Deps = FPSServiceDeps;
    explicit FPSService(Deps deps) : Deps(deps) {}

    void Initialize() override;
    rx::ReadOnlyProperty<int> CurrentFramesPerSecond() const override { return _currentFrameRate; }

private:
    void CountFrame();

    rx::Property<int> _currentFrameRate;
    TimeSpan _lastMeasureTime;
    int _framesSinceLastMeasure = 0;
};

class IPerformanceMetricProvider {
public:
    virtual ~IPerformanceMetricProvider() = default;

    virtual float GetMillisecondsSinceStart() const = 0;
    /// The heap in use, in whole millions of bytes.
    virtual int GetRamUsageMb() const = 0;
};

struct PerformanceMetricProviderDeps {
    Loop& _loop;
};

class PerformanceMetricProvider final : public IPerformanceMetricProvider, private PerformanceMetricProviderDeps {
public:
    using Deps = PerformanceMetricProviderDeps;
    explicit PerformanceMetricProvider(Deps deps) : Deps(deps) {}

    float GetMillisecondsSinceStart() const override;
    int GetRamUsageMb() const override;
};

class IAppPausedCounter {
public:
    virtual ~IAppPausedCounter() = default;

    /// How often the application has gone to the background.
    virtual int GetAppPauseCount() const = 0;
};

struct AppPausedCounterDeps {
    IDispatcher& _dispatcher;
    IDisposer& _disposer;
};

class AppPausedCounter final : public IAppPausedCounter, private AppPausedCounterDeps {
public:
    using Deps = AppPausedCounterDeps;
    explicit AppPausedCounter(Deps deps);

    int GetAppPauseCount() const override { return _pauseCount; }

private:
    int _pauseCount = 0;
};

}  // namespace homeroom
