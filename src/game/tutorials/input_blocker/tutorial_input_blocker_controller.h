#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class HudView;
class IDisposer;
class ITutorialInputBlockerModel;
class TutorialInputBlockerView;

struct TutorialInputBlockerControllerDeps {
    IDisposer& _disposer;
    ITutorialInputBlockerModel& _model;
    TutorialInputBlockerView& _view;
    HudView& _hud;
};

/// An interruption frees the panels and the world, but never the HUD, whose buttons would replace a tutorial's panel.
class TutorialInputBlockerController final : public IInitializable, private TutorialInputBlockerControllerDeps {
public:
    using Deps = TutorialInputBlockerControllerDeps;
    explicit TutorialInputBlockerController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
