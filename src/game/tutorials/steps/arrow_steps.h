#pragma once

#include "game/areas/ids/area_id.h"
#include "game/tutorials/arrow/tutorial_pointer.h"
#include "game/tutorials/engine/tutorial_step.h"

/// Steps that point at something until the player has tapped it.
namespace homeroom {

class SchoolAreasView;
namespace widgets {
class ScrollView;
}

class AbstractArrowTutorialStep : public TutorialStep<> {
protected:
    explicit AbstractArrowTutorialStep(TutorialPointer::Factory pointerFactory) : _pointerFactory(pointerFactory) {}

    /// Also completes if the target is lost: to leave a step out is better than to wait for ever.
    void PointUntil(ArrowTarget target, const rx::Observable<>& trigger, IDisposer& stepDisposer);
    /// Keeps a drag from moving the target out of sight.
    static void HoldStill(const widgets::ScrollView& list, IDisposer& stepDisposer);

private:
    void Finish();

    TutorialPointer::Factory _pointerFactory;
    std::optional<CustomLifecycle> _pointing;
};

struct ArrowTutorialStepDeps {
    TutorialPointer::Factory _pointers;
};

/// Points at a button of the HUD.
class UiTutorialArrowUntilTriggerStep final : public AbstractArrowTutorialStep {
public:
    using Deps = ArrowTutorialStepDeps;
    UiTutorialArrowUntilTriggerStep(Deps deps, widgets::Item anchor, rx::Observable<> trigger, bool blocking)
        : AbstractArrowTutorialStep(deps._pointers),
          _target{.Button = std::move(anchor), .Blocking = blocking},
          _trigger(std::move(trigger)) {}

    void Start(IDisposer& stepDisposer) override { PointUntil(_target, _trigger, stepDisposer); }

private:
    ArrowTarget _target;
    rx::Observable<> _trigger;
};

struct WorldTutorialArrowUntilTriggerStepDeps {
    TutorialPointer::Factory _pointers;
    SchoolAreasView& _areas;
};

/// Has the player tap an area, which opens its panel.
class WorldTutorialArrowUntilTriggerStep final : public AbstractArrowTutorialStep,
                                                 private WorldTutorialArrowUntilTriggerStepDeps {
public:
    using Deps = WorldTutorialArrowUntilTriggerStepDeps;
    WorldTutorialArrowUntilTriggerStep(Deps deps, AreaId area)
        : AbstractArrowTutorialStep(deps._pointers), Deps(deps), _area(area) {}

    void Start(IDisposer& stepDisposer) override;

private:
    AreaId _area;
};

struct ClosePanelWithArrowTutorialStepDeps {
    TutorialPointer::Factory _pointers;
    IPanelManagementService& _panels;
};

class ClosePanelWithArrowTutorialStep final : public AbstractArrowTutorialStep,
                                              private ClosePanelWithArrowTutorialStepDeps {
public:
    using Deps = ClosePanelWithArrowTutorialStepDeps;
    ClosePanelWithArrowTutorialStep(Deps deps, PanelType panel)
        : AbstractArrowTutorialStep(deps._pointers), Deps(deps), _panel(panel) {}

    void Start(IDisposer& stepDisposer) override;

private:
    PanelType _panel;
};

}  // namespace homeroom
