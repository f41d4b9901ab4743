#pragma once

#include "game/areas/ids/area_item_id.h"
#include "platform/di/deps.h"
#include "platform/widgets/item.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IGameCameraController;
class IGameCameraInformationProvider;
class IPanelManagementService;
class IQuorvelAreasModel;
class IUpgradeableAreaItemModel;
class IUpgradeableAreaModel;
class IUpgradeableAreaPanelModel;
class IUpgradeableAreaSelectionModel;
class SchoolAreasView;
class UpgradeableAreaDecorationsTabController;
class UpgradeableAreaFacilityStaffTabController;
class UpgradeableAreaItemsTabController;
class UpgradeableAreaPanelView;
class UpgradeableAreaStaffTabController;
enum class AreaStaffKind;
enum class UpgradeableAreaTabType;
struct AreaLooksConfig;
struct SchoolAreasConfig;

/// Where tutorial arrows point in the upgrade panel. Each throws if its target is not there.
class ITutorialUpgradeableAreaPanelController {
public:
    virtual ~ITutorialUpgradeableAreaPanelController() = default;

    virtual widgets::Item GetUpgradeButtonTutorialArrowPositionProvider() const = 0;
    virtual widgets::Item GetTutorialArrowPositionProviderByAreaItemId(AreaItemId id) const = 0;
    /// The button of the teacher in the open list who suits the area best.
    virtual widgets::Item GetAssignStaffArrowPositionProvider() const = 0;
};

struct UpgradeableAreaPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<UpgradeableAreaPanelView>& _panel;
    IPanelManagementService& _panelManagementService;
    IUpgradeableAreaPanelModel& _model;
    IUpgradeableAreaSelectionModel& _selection;
    const SchoolAreasConfig& _areasConfig;
    const AreaLooksConfig& _looks;
    IQuorvelAreasModel& _areas;
    SchoolAreasView& _schoolAreasView;
    IGameCameraController& _camera;
    IGameCameraInformationProvider& _cameraInformation;
    UpgradeableAreaItemsTabController& _itemsTab;
    UpgradeableAreaStaffTabController& _staffTab;
    UpgradeableAreaFacilityStaffTabController& _facilityStaffTab;
    UpgradeableAreaDecorationsTabController& _decorationsTab;
};

/// Opens the panel for the selected area, and owns its tabs, its height and the camera while it is open.
class UpgradeableAreaPanelController final : public ITutorialUpgradeableAreaPanelController,
                                             public IInitializable,
                                             private UpgradeableAreaPanelControllerDeps {
public:
    using Deps = UpgradeableAreaPanelControllerDeps;
    explicit UpgradeableAreaPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;
    widgets::Item GetUpgradeButtonTutorialArrowPositionProvider() const override;
    widgets::Item GetTutorialArrowPositionProviderByAreaItemId(AreaItemId id) const override;
    widgets::Item GetAssignStaffArrowPositionProvider() const override;

private:
    void SetUp(UpgradeableAreaPanelView& view);
    void BindTabs(UpgradeableAreaPanelView& view);
    void Open(const IUpgradeableAreaModel& area);
    void ShowArea(const IUpgradeableAreaModel& area);
    AreaStaffKind StaffKindOf(AreaId id) const;
    void OnTabChanged(UpgradeableAreaTabType previous, UpgradeableAreaTabType current);
    void LookAtWholeArea();
    void UpdatePanelSize(bool toStaffSelection);
    void OnClosed();

    UpgradeableAreaPanelView* _view = nullptr;
    /// What the items tab selects when the player comes back to it.
    IUpgradeableAreaItemModel* _bufferedItem = nullptr;
};

}  // namespace homeroom
