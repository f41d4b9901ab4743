/*
 * Declares the controller behind the items tab of the upgrade panel. The panel controller passes
 * it the tab's view through Initialized and only then reports areas through OnAreaChanged, so the
 * view is known before there is anything to list. Its dependencies are references in a privately
 * inherited struct, and whatever they refer to has to outlive the controller.
 */
#pragma once

#include <map>

#include "core/lifetime/custom_lifecycle.h"
#include "game/areas/ids/area_item_id.h"
#include "platform/di/deps.h"
#include "platform/widgets/item.h"

namespace homeroom {

class IGameCameraController;
class IGameConfirmationService;
class ILocalizationService;
class IQuorvelAreasModel;
class ISpriteService;
class IUpgradeableAreaItemData;
class IUpgradeableAreaItemModel;
class IUpgradeableAreaModel;
class IUpgradeableAreaSelectionModel;
class SchoolAreasView;
class UpgradableAreaItemTabView;
class UpgradeableAreaPanelStatItemView;
class UpgradeableItemPanelGridItemView;
struct SchoolAreasConfig;
template <class TView>
class IViewPool;

struct UpgradeableAreaItemsTabControllerDeps {
    IDisposer& _disposer;
    IUpgradeableAreaSelectionModel& _selection;
    IUpgradeableAreaItemData& _itemData;
    const SchoolAreasConfig& _areasConfig;
    IQuorvelAreasModel& _areas;
    SchoolAreasView& _schoolAreasView;
    IGameCameraController& _camera;
    IGameConfirmationService& _confirmationService;
    ILocalizationService& _localizationService;
    ISpriteService& _spriteService;
    IViewPool<UpgradeableItemPanelGridItemView>& _tilePool;
    IViewPool<UpgradeableAreaPanelStatItemView>& _statPool;
};

/// Lists an area's items, sells the selected one's levels and keeps the camera on it.
class UpgradeableAreaItemsTabController final : private UpgradeableAreaItemsTabControllerDeps {
public:
    using Deps = UpgradeableAreaItemsTabControllerDeps;
    explicit UpgradeableAreaItemsTabController(Deps deps) : Deps(deps) {}

    // The focus share comes as a function rather than a number, so it can be worked out anew at
    // each camera move. The panel controller's callback holds its view by reference, so that view
    // must live as long as the callback is used.
    void Initialized(UpgradableAreaItemTabView& view, std::function<float()> focusPercentage);
    void OnAreaChanged(const IUpgradeableAreaModel& area);
    widgets::Item GetTutorialArrowPositionProviderByAreaItemId(AreaItemId id) const;

private:
    void AddTile(IUpgradeableAreaItemModel& item);
    void ShowItem(IUpgradeableAreaItemModel& item);
    void ShowLevel(const IUpgradeableAreaItemModel& item, int level);
    void ShowPrice(const IUpgradeableAreaItemModel& item, int level, bool isAffordable);
    void ShowStats(const IUpgradeableAreaItemModel& item, int level);
    void BindUpgradeButton(IUpgradeableAreaItemModel& item);
    void RequestUpgrade(IUpgradeableAreaItemModel& item);
    void Buy(IUpgradeableAreaItemModel& item);
    void FocusOnSelectedItem();
    bool IsBus(AreaItemId id) const;

    UpgradableAreaItemTabView* _view = nullptr;
    std::function<float()> _focusPercentage;
    // Keyed by item id, which lets the tutorial arrow look up a tile from the id alone.
    std::map<AreaItemId, widgets::Item> _tiles;
    // These four scopes can take _disposer in their initializers because the base struct that
    // holds it is constructed before any member.
    CustomLifecycle _areaLifecycle{_disposer};
    CustomLifecycle _itemLifecycle{_disposer};
    CustomLifecycle _statsLifecycle{_disposer};
    CustomLifecycle _refocus{_disposer};
    bool _isHolding = false;
};

}  // namespace homeroom
