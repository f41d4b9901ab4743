#pragma once

#include "game/areas/ids/area_item_id.h"
#include "game/tutorials/steps/arrow_steps.h"

/// Steps in an area's upgrade panel. Those that point are left out if the panel is not open.
namespace homeroom {

class ITutorialUpgradeableAreaPanelController;
class IUpgradeableAreaPanelModel;
class IUpgradeableAreaSelectionModel;
class UpgradeableAreaPanelView;
enum class UpgradeableAreaTabType;
template <class TView>
class IPanelControllerService;

struct UpgradePanelStepDeps {
    TutorialPointer::Factory _pointers;
    IPanelManagementService& _panels;
    IPanelControllerService<UpgradeableAreaPanelView>& _panel;
    IUpgradeableAreaPanelModel& _panelModel;
    IUpgradeableAreaSelectionModel& _selection;
    ITutorialUpgradeableAreaPanelController& _anchors;
};

class AbstractUpgradePanelArrowTutorialStep : public AbstractArrowTutorialStep, protected UpgradePanelStepDeps {
public:
    using Deps = UpgradePanelStepDeps;
    explicit AbstractUpgradePanelArrowTutorialStep(Deps deps) : AbstractArrowTutorialStep(deps._pointers), Deps(deps) {}

    void Start(IDisposer& stepDisposer) final;

protected:
    virtual void StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) = 0;
};

/// Has the player select an item.
class ShowTutorialArrowOnItemInUpgradePanelTutorialStep final : public AbstractUpgradePanelArrowTutorialStep {
public:
    ShowTutorialArrowOnItemInUpgradePanelTutorialStep(Deps deps, AreaItemId item)
        : AbstractUpgradePanelArrowTutorialStep(deps), _item(item) {}

private:
    void StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) override;

    AreaItemId _item;
};

/// Has the player upgrade the selected item, unless that is at its highest level.
class ShowTutorialArrowOnAreaItemUpgradeButtonTutorialStep final : public AbstractUpgradePanelArrowTutorialStep {
public:
    using AbstractUpgradePanelArrowTutorialStep::AbstractUpgradePanelArrowTutorialStep;

private:
    void StartIn(UpgradeableAreaPanelView& view, IDisposer& stepDisposer) override;
};

class SetUpgradeablePanelActiveTabStep final : public TutorialStep<>, private UpgradePanelStepDeps {
public:
    using Deps = UpgradePanelStepDeps;
    SetUpgradeablePanelActiveTabStep(Deps deps, UpgradeableAreaTabType tab) : Deps(deps), _tab(tab) {}

    void Start(IDisposer& stepDisposer) override;

private:
    UpgradeableAreaTabType _tab;
};

/// Opens the area's panel. The item is preselected for the next time that an area is opened.
class SetUpgradeablePanelSelectedItemAndAreaStep final : public TutorialStep<>, private UpgradePanelStepDeps {
public:
    using Deps = UpgradePanelStepDeps;
    SetUpgradeablePanelSelectedItemAndAreaStep(Deps deps, AreaId area, int itemOrder)
        : Deps(deps), _area(area), _itemOrder(itemOrder) {}

    void Start(IDisposer& stepDisposer) override;

private:
    AreaId _area;
    int _itemOrder;
};

}  // namespace homeroom
