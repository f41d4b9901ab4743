#pragma once

#include <functional>
#include <string>

#include "platform/di/scope.h"
#include "platform/rx/disposable.h"

namespace homeroom {

class IDispatcher;

/// A service of a child container that follows the frames. Bind it `As<ITickable>()`.
class ITickable {
public:
    virtual ~ITickable() = default;

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}
};

/// Lets a service of a child container end that container.
class ISubContextDisposer {
public:
    virtual ~ISubContextDisposer() = default;
    virtual void Dispose() = 0;
};

/// A handle to a child container. What is added to it ends after the container's own services.
class SubContext final : public IDisposer, public ISubContextDisposer {
public:
    void Add(rx::Disposable disposable) override { _lifetime.Add(std::move(disposable)); }
    void Dispose() override { _lifetime.Dispose(); }

private:
    friend class SubContextFactory;

    rx::CompositeDisposable _lifetime;
};

class ISubContextFactory {
public:
    using Installer = std::function<void(di::Container&)>;

    virtual ~ISubContextFactory() = default;

    /// Installs and starts a child of this scope, which ends with it at the latest.
    /// What the installer throws is logged, and the child starts with the bindings made so far.
    virtual SubContext Create(std::string identifier, const Installer& install) = 0;
};

struct SubContextFactoryDeps {
    di::Container& _parent;
    IDispatcher& _dispatcher;
};

class SubContextFactory final : public ISubContextFactory, public IDisposable, private SubContextFactoryDeps {
public:
    using Deps = SubContextFactoryDeps;
    explicit SubContextFactory(Deps deps) : Deps(deps) {}

    SubContext Create(std::string identifier, const Installer& install) override;
    void Dispose() override;

private:
    void StartTicking(ITickable& tickable, IDisposer& ticks);

    rx::CompositeDisposable _subContexts;
};

}  // namespace homeroom
