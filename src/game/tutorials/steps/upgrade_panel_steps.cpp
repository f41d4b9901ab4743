/*
 * Sets up the upgrade panel, or points at something in it until the player has acted. The pointing
 * steps share Start, which checks that the panel is open before it asks for the view, and leaves
 * the rest to StartIn. There each gives PointUntil a place to point at and a signal that ends the
 * pointing.
 */
#include "game/tutorials/steps/upgrade_panel_steps.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_controller.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_model.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_view.h"
#include "game/areas/upgrades/upgradeable_area_item_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

void AbstractUpgradePanelArrowTutorialStep::Start(IDisposer& stepDisposer) {
    _panels.IsPanelOpened<UpgradeableAreaPanelView>() ? StartIn(_panel.View(), stepDisposer) : Complete();
}

void ShowTutorialArrowOnItemInUpgradePanelTutorialStep::StartIn(UpgradeableAreaPanelView& view,
                                                                IDisposer& stepDisposer) {
    if (_selection.SelectedArea().Value()->Id() != _item.AreaId) _selection.SelectArea(_item.AreaId);
    _panelModel.SetActiveTab(UpgradeableAreaTabType::Items);
    // Null stands for no selection; picking a different item does not end the step either.
    const auto isWanted = [this](const IUpgradeableAreaItemModel* item) { return item && item->ItemId() == _item; };
    PointUntil({view.Type(), _anchors.GetTutorialArrowPositionProviderByAreaItemId(_item)},
               _selection.SelectedItem().Where(isWanted).AsUnit(), stepDisposer);
}

void ShowTutorialArrowOnAreaItemUpgradeButtonTutorialStep::StartIn(UpgradeableAreaPanelView& view,
                                                                   IDisposer& stepDisposer) {
    // Fires on a change of level, or at once for an item at its highest level, where no upgrade
    // could follow.
    const auto upgradeOf = [](const IUpgradeableAreaItemModel* item) {
        return MergeAsUnit(item->CurrentLevel().Changes(), IfTrue(item->IsMaxLevel()));
    };
    // Follows the selection: if the player moves from one item to another, only the second one's
    // level is watched.
    PointUntil({view.Type(), _anchors.GetUpgradeButtonTutorialArrowPositionProvider()},
               IfNotNull(_selection.SelectedItem()).SelectSwitch(upgradeOf), stepDisposer);
}

void SetUpgradeablePanelActiveTabStep::Start(IDisposer&) {
    _panelModel.SetActiveTab(_tab);
    Complete();
}

void SetUpgradeablePanelSelectedItemAndAreaStep::Start(IDisposer&) {
    _selection.SelectArea(_area);
    _selection.PreSelectItemByOrderId(_itemOrder);
    Complete();
}

}  // namespace homeroom
