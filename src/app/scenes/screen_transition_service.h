#pragma once

#include <functional>

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class IMVPLogger;
class ScreenTransitionView;

class IScreenTransitionService {
public:
    virtual ~IScreenTransitionService() = default;

    /// Darkens the screen, calls back, and clears it again. The fade outlives levels: once `callbackScope` has ended,
    /// the callback is dropped. A call during a fade is refused.
    virtual void FadeOutFadeIn(std::function<void()> onFadeOutCallback, IDisposer& callbackScope) = 0;
};

struct ScreenTransitionServiceDeps {
    IDisposer& _disposer;
    IMVPLogger& _logger;
    di::Lazy<ScreenTransitionView> _view;
};

class ScreenTransitionService final : public IScreenTransitionService, private ScreenTransitionServiceDeps {
public:
    using Deps = ScreenTransitionServiceDeps;
    explicit ScreenTransitionService(Deps deps) : Deps(deps) {}

    void FadeOutFadeIn(std::function<void()> onFadeOutCallback, IDisposer& callbackScope) override;

private:
    void Finish();

    CustomLifecycle _lifecycle{_disposer};
    bool _isPlaying = false;
};

}  // namespace homeroom
