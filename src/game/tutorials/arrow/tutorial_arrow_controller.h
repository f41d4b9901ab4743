#pragma once

#include "core/lifetime/custom_lifecycle.h"

namespace homeroom {

class IDispatcher;
class ITutorialInputBlockerModel;
class TutorialArrowModel;
class TutorialArrowView;
struct ArrowPlacement;
struct TutorialArrowConfig;
template <class TView>
class IViewFactory;

struct TutorialArrowControllerDeps {
    const TutorialArrowConfig& _config;
    IViewFactory<TutorialArrowView>& _viewFactory;
    IDispatcher& _dispatcher;
    ITutorialInputBlockerModel& _inputBlocker;
};

/// Shows one arrow. While a blocking one is visible, its mask stands in for the input blocker.
class TutorialArrowController final : private TutorialArrowControllerDeps {
public:
    using Deps = TutorialArrowControllerDeps;
    TutorialArrowController(Deps deps, const TutorialArrowModel& model, IDisposer& disposer);

private:
    void Place(const ArrowPlacement& placement);
    void Hide();

    bool _isBlocking;
    CustomLifecycle _placement;
    TutorialArrowView& _view;
};

}  // namespace homeroom
