#pragma once

#include "platform/di/deps.h"
#include "platform/di/scope.h"
#include "platform/nav/crowd.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IApplicationTime;
class IDispatcher;
class IGameTimeProvider;

struct WalkingCrowdDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IApplicationTime& _time;
    IGameTimeProvider& _gameTime;
    const nav::Mesh& _mesh;
};

/// Everybody who walks in the school, kept from walking into one another. It moves them after every frame's update,
/// unless the school's clock is stopped.
class WalkingCrowd final : public IInitializable, private WalkingCrowdDeps {
public:
    using Deps = WalkingCrowdDeps;
    explicit WalkingCrowd(Deps deps) : Deps(deps), _crowd(_mesh) {}

    const nav::Crowd& Crowd() const { return _crowd; }
    /// After each of its moves, in the late update: where everybody is shows only then.
    rx::Observable<> Moved() const { return _moved; }
    void Initialize() override;

private:
    nav::Crowd _crowd;
    rx::Subject<> _moved;
};

}  // namespace homeroom
