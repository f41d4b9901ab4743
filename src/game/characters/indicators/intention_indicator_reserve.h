#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class ICharacterModelRepository;
class IDispatcher;
class IntentionIndicatorView;
template <class TView>
class IViewPool;

struct IntentionIndicatorReserveDeps {
    IDisposer& _disposer;
    const IDispatcher& _dispatcher;
    const ICharacterModelRepository& _characters;
    IViewPool<IntentionIndicatorView>& _pool;
};

/// Makes the bubbles ahead, one a frame, until there is one for every character. When a lesson starts, every student
/// wants one in the same frame, and making twenty of them there took longer than the frame has.
class IntentionIndicatorReserve final : public IInitializable, private IntentionIndicatorReserveDeps {
public:
    using Deps = IntentionIndicatorReserveDeps;
    explicit IntentionIndicatorReserve(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
