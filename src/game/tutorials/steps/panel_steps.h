#pragma once

#include "game/areas/decorations/decorated_area_panel_trigger.h"
#include "game/tutorials/arrow/tutorial_pointer.h"
#include "game/tutorials/engine/tutorial_step.h"

/// Steps that open, close or wait for a panel.
namespace homeroom {

class DecoratedAreaPanelView;
template <class TView>
class IPanelControllerService;

struct CloseAllPanelsTutorialStepDeps {
    IPanelManagementService& _panels;
};

class CloseAllPanelsTutorialStep final : public TutorialStep<>, private CloseAllPanelsTutorialStepDeps {
public:
    using Deps = CloseAllPanelsTutorialStepDeps;
    explicit CloseAllPanelsTutorialStep(Deps deps) : Deps(deps) {}

    void Start(IDisposer& stepDisposer) override;
};

struct WaitForPanelToOpenTutorialStepDeps {
    IPanelManagementService& _panels;
    ITutorialInputBlockerModel& _inputBlocker;
};

/// Meanwhile the player may close any other panel, since that may be what holds this one back.
class WaitForPanelToOpenTutorialStep final : public TutorialStep<>, private WaitForPanelToOpenTutorialStepDeps {
public:
    using Deps = WaitForPanelToOpenTutorialStepDeps;
    WaitForPanelToOpenTutorialStep(Deps deps, PanelType panel) : Deps(deps), _panel(panel) {}

    void Start(IDisposer& stepDisposer) override;

private:
    PanelType _panel;
};

struct OpenDecoratedAreaPanelTutorialStepDeps {
    IDecoratedAreaPanelTrigger& _trigger;
    IPanelControllerService<DecoratedAreaPanelView>& _panel;
    IPanelManagementService& _panels;
    ITutorialInputBlockerModel& _inputBlocker;
    TutorialPointer::Factory _pointers;
};

/// Lets the player choose a floor and walls, and completes when that panel is gone, however it went.
class OpenDecoratedAreaPanelTutorialStep final : public TutorialStep<>, private OpenDecoratedAreaPanelTutorialStepDeps {
public:
    using Deps = OpenDecoratedAreaPanelTutorialStepDeps;
    OpenDecoratedAreaPanelTutorialStep(Deps deps, DecoratedAreaPanelDto request) : Deps(deps), _request(request) {}

    void Start(IDisposer& stepDisposer) override;

private:
    void HintAtDone(IDisposer& stepDisposer);

    DecoratedAreaPanelDto _request;
};

}  // namespace homeroom
