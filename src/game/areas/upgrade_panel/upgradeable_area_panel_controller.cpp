/*
 * Runs the upgrade panel from the selected area to the closed panel. A newly selected area opens
 * the panel and is shown through the view, the panel model and the tab controllers. Tab clicks go
 * into the model, and the change it reports moves the selection and the camera. The item selected
 * on the items tab is kept in _bufferedItem while another tab is active, because the other tabs
 * look at the whole area with no item selected. Closing returns the tab, zoom and selection to
 * their resting state.
 */
#include "game/areas/upgrade_panel/upgradeable_area_panel_controller.h"

#include "game/areas/decoration_panel/decorations_tab_controller.h"
#include "game/areas/staff_panels/facility_staff_tab_controller.h"
#include "game/areas/staff_panels/staff_tab_controller.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrade_panel/items_tab_controller.h"
#include "game/areas/upgrade_panel/upgradeable_area_panel_view.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/camera/game_camera_view.h"

namespace homeroom {
namespace {

using Tab = UpgradeableAreaTabType;

constexpr float OverviewSeconds = 0.5F;

}  // namespace

void UpgradeableAreaPanelController::Initialize() {
    _panel.ViewInitialized().Subscribe([this](UpgradeableAreaPanelView& view) { SetUp(view); }).AddTo(_disposer);
    // The property hands over its current value on subscribing. Skipping that one keeps the panel
    // from opening at start-up and keeps an initial null away from the dereference below.
    _selection.SelectedArea()
        .Skip(1)
        .Subscribe([this](const IUpgradeableAreaModel* area) { Open(*area); })
        .AddTo(_disposer);
    ForPanel<UpgradeableAreaPanelView>(_panelManagementService.PanelClosed())
        .Subscribe([this] { OnClosed(); })
        .AddTo(_disposer);
}

widgets::Item UpgradeableAreaPanelController::GetUpgradeButtonTutorialArrowPositionProvider() const {
    // The view pointer is set in SetUp, so asking before the panel view was first initialized
    // throws instead of dereferencing null.
    if (!_view) throw InvalidOperationException("Panel View has to be initialized before accessing it");
    return _view->ItemTabView.UpgradeButton;
}

widgets::Item UpgradeableAreaPanelController::GetTutorialArrowPositionProviderByAreaItemId(AreaItemId id) const {
    return _itemsTab.GetTutorialArrowPositionProviderByAreaItemId(id);
}

widgets::Item UpgradeableAreaPanelController::GetAssignStaffArrowPositionProvider() const {
    return _staffTab.GetAssignStaffArrowPositionProvider();
}

void UpgradeableAreaPanelController::SetUp(UpgradeableAreaPanelView& view) {
    // Stored first, since the resizing and camera methods reach the view through this pointer.
    _view = &view;
    _itemsTab.Initialized(view.ItemTabView, [&view] { return view.CalculateFocusAreaToCanvasPercentage(); });
    _staffTab.Initialized(view.StaffTabView);
    _facilityStaffTab.Initialized(view.JanitorsTabView, view.CooksTabView);
    _decorationsTab.Initialized(view.DecorationsTabView);
    BindTabs(view);

    // Leaving the staff selection takes both steps: the panel gets its normal height and tabs
    // back, and the staff tab closes its list.
    view.BackButton.OnClickAsObservable()
        .Subscribe([this] {
            UpdatePanelSize(false);
            _staffTab.CloseStaffSelection();
        })
        .AddTo(_disposer);
    _model.AnimateToStaffSelectionSizeTrigger()
        .Subscribe([this](bool toStaffSelection) { UpdatePanelSize(toStaffSelection); })
        .AddTo(_disposer);
}

void UpgradeableAreaPanelController::BindTabs(UpgradeableAreaPanelView& view) {
    const auto bind = [this](const ReactiveButton& button, Tab tab) {
        button.OnClickAsObservable().Subscribe([this, tab] { _model.SetActiveTab(tab); }).AddTo(_disposer);
    };
    bind(view.ItemsTabButton, Tab::Items);
    bind(view.StaffTabButton, Tab::Staff);
    bind(view.DecorationsTabButton, Tab::Decorations);

    _model.ActiveTab().Subscribe([&view](Tab tab) { view.SetActiveTab(tab); }).AddTo(_disposer);
    _model.CurrentAreaIsComingSoon()
        .Subscribe([&view](bool isComingSoon) { view.SetIsComingSoon(isComingSoon); })
        .AddTo(_disposer);
    // Pairwise needs two values before it emits, so the tab that is active at binding causes no
    // call. A click from Items to Staff then arrives as previous Items, current Staff.
    _model.ActiveTab()
        .Pairwise()
        .Subscribe([this](const rx::Pair<Tab>& tabs) { OnTabChanged(tabs.Previous, tabs.Current); })
        .AddTo(_disposer);
}

void UpgradeableAreaPanelController::Open(const IUpgradeableAreaModel& area) {
    // Going from room to room must not replace the player's own zoom with the panel's.
    if (!_panelManagementService.IsPanelOpened<UpgradeableAreaPanelView>()) {
        _selection.SetInitialCameraOrthographicSize(_cameraInformation.CameraOrthographicSize());
    }
    // The zoom is stored above, before this call, because afterwards the panel would count as
    // open. ShowArea writes through _view, so the view has to be initialized by the time Open
    // returns.
    _panel.Open();
    ShowArea(area);
}

void UpgradeableAreaPanelController::ShowArea(const IUpgradeableAreaModel& area) {
    const AreaDescription& description = _areasConfig.AreaDescriptionById(area.Id());
    const AreaStaffKind staffKind = StaffKindOf(area.Id());
    _view->SetLook(_looks.LookOf(description));
    _view->SetAreaName(description.Name());
    _view->SetAreaSubName(description.SubName());
    _view->SetStaffKind(staffKind);
    _view->SetDecorationsTabVisible(description.DecoratedDescription.has_value());
    // Must precede UpdatePanelSize, which reads a height computed from this count.
    _model.UpgradableItemsCount(int(area.Items().size()));
    UpdatePanelSize(false);

    // Taken before the tab is settled. Both branches below depend on it: switching to Items makes
    // OnTabChanged select this item, and LookAtWholeArea clears the selection.
    _bufferedItem = _selection.SelectedItem().Value();
    const Tab tab = _model.ActiveTab().Value();
    const bool lacksTab = (tab == Tab::Staff && staffKind == AreaStaffKind::None) ||
                          (tab == Tab::Decorations && !description.DecoratedDescription);
    // The tab outlives a change of area, so it may not exist in the new one. With Staff active and
    // a bus stop selected, the kind is None and the panel falls back to Items.
    if (lacksTab) {
        _model.SetActiveTab(Tab::Items);
    } else if (tab != Tab::Items) {
        // The tab stays the same here, so OnTabChanged does not run and the camera has to be moved
        // to the new area directly.
        LookAtWholeArea();
    }
    // Read again rather than taken from the local tab, which is out of date if the fallback above
    // has just switched to Items.
    if (_model.ActiveTab().Value() == Tab::Staff) _facilityStaffTab.Show(staffKind);

    _itemsTab.OnAreaChanged(area);
    _staffTab.OnAreaChanged(area.Id());
    // Reset comes before the check, so an area without decorations does not keep those of the area
    // shown before.
    _decorationsTab.Reset();
    if (description.DecoratedDescription) _decorationsTab.OnAreaChanged(area.Id());
}

// Teacher is the default: an area that is neither the bus stop, the WC, a hallway nor a cafeteria
// gets it.
AreaStaffKind UpgradeableAreaPanelController::StaffKindOf(AreaId id) const {
    if (id == _areas.BusStopId() || id == _areas.WcId()) return AreaStaffKind::None;
    if (Contains(_areas.Hallways(), id)) return AreaStaffKind::Janitors;
    return Contains(_areas.Cafeterias(), id) ? AreaStaffKind::Cooks : AreaStaffKind::Teacher;
}

// Going from Staff to Decorations runs neither of the item branches, so the item buffered on
// leaving Items survives until the player returns there.
void UpgradeableAreaPanelController::OnTabChanged(Tab previous, Tab current) {
    const IUpgradeableAreaModel* area = _selection.SelectedArea().Value();
    if (current == Tab::Staff && area) _facilityStaffTab.Show(StaffKindOf(area->Id()));
    if (current == Tab::Items) {
        _selection.SelectItem(_bufferedItem);
    } else if (previous == Tab::Items) {
        // Has to be saved before LookAtWholeArea, which sets the selection to null.
        _bufferedItem = _selection.SelectedItem().Value();
        LookAtWholeArea();
    }
}

// Needs a selected area and an initialized view, as both are dereferenced. It also drops the
// selected item, so callers buffer that item first.
void UpgradeableAreaPanelController::LookAtWholeArea() {
    _selection.SelectItem(nullptr);
    _camera.ReleaseTarget();
    const AreaView& area = _schoolAreasView.GetAreaView(_selection.SelectedArea().Value()->Id());
    _camera.FocusOn(area.OverviewPosition(), _view->CalculateFocusAreaToCanvasPercentage(), CameraZoomLevel::Overview,
                    OverviewSeconds);
}

// Height and mode change together, so the back button is in place of the tabs exactly when the
// panel has its staff selection height.
void UpgradeableAreaPanelController::UpdatePanelSize(bool toStaffSelection) {
    _view->SetPanelHeight(toStaffSelection ? _model.PanelSizeStaffSelectionTab() : _model.PanelSizeUpgradesTab());
    _view->SetIsSelectingStaff(toStaffSelection);
}

void UpgradeableAreaPanelController::OnClosed() {
    // Comes before the selection is cleared. If the panel closes on Staff, this switch makes
    // OnTabChanged select the buffered item again, and the SelectItem(nullptr) below then removes
    // it.
    _model.SetActiveTab(Tab::Items);
    _camera.DoOrthographicSize(_selection.InitialCameraOrthographicSize());
    _selection.SelectItem(nullptr);
    _camera.ReleaseTarget();
    _staffTab.CloseStaffSelection();
    _decorationsTab.Reset();
}

}  // namespace homeroom
