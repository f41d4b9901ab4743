/*
 * Fills the items tab of the upgrade panel: a tile for each item of the area, the details of the
 * selected item, its upgrade button and the camera's focus. Initialized has to come first, as it
 * stores the view that the rest draws on. OnAreaChanged then builds the tiles; a click on one only
 * changes the shared selection, and the subscription to that calls ShowItem. Area, item, stats and
 * refocus each have a lifecycle that is reset before it is filled again, so that old bindings stop
 * writing to the view.
 */
#include "game/areas/upgrade_panel/items_tab_controller.h"

#include "core/logging/guard.h"
#include "core/views/view_pool.h"
#include "extensions/time_extensions.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrade_panel/items_tab_view.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/areas/upgrades/upgradeable_area_selection_model.h"
#include "game/areas/views/school_areas_view.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/school_day/confirmation/game_confirmation_service.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/localization_service.h"
#include "ui/localization/script_localization.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {
namespace {

constexpr std::array BusItemNumbers{1, 2, 4};
constexpr TimeSpan RefocusDelay = TimeSpan::FromMilliseconds(500);

}  // namespace

void UpgradeableAreaItemsTabController::Initialized(UpgradableAreaItemTabView& view,
                                                    std::function<float()> focusPercentage) {
    // Both are stored before the subscription, because its callback reaches ShowItem and the
    // camera focus, which use them.
    _view = &view;
    _focusPercentage = std::move(focusPercentage);
    _selection.SelectedItem()
        .Subscribe([this](IUpgradeableAreaItemModel* item) {
            // A refocus still waiting after a purchase is dropped, as the selection has moved on.
            _refocus.Reset();
            if (item) ShowItem(*item);
        })
        .AddTo(_disposer);
}

void UpgradeableAreaItemsTabController::OnAreaChanged(const IUpgradeableAreaModel& area) {
    // The tiles live in this lifecycle, so the map of their buttons must be emptied along with it.
    _areaLifecycle.Reset();
    _tiles.clear();
    area.Progress().Subscribe([this](float progress) { _view->SetAreaProgress(progress); }).AddTo(_areaLifecycle);

    auto items = area.Items();
    // Stable, so items of equal order keep the area's own sequence: orders 2, 1, 1 come out as
    // second, third, first.
    std::ranges::stable_sort(items, {}, &IUpgradeableAreaItemModel::ItemOrder);
    _view->SetItemCount(int(items.size()));
    for (IUpgradeableAreaItemModel* item : items) {
        AddTile(*item);
    }
    FocusOnSelectedItem();
}

widgets::Item UpgradeableAreaItemsTabController::GetTutorialArrowPositionProviderByAreaItemId(AreaItemId id) const {
    const auto tile = _tiles.find(id);
    // Tiles exist only for the area last given to OnAreaChanged; asking for another area's item
    // throws.
    if (tile == _tiles.end()) throw ArgumentOutOfRangeException("No Item View for this Id present");
    return tile->second;
}

void UpgradeableAreaItemsTabController::AddTile(IUpgradeableAreaItemModel& item) {
    auto& tile = _tilePool.Spawn(_areaLifecycle, _view->Grid);
    _tiles.emplace(item.ItemId(), tile.Button);
    tile.SetIsPremium(item.IsPremiumItem());
    item.CurrentLevel()
        .Subscribe([this, &tile, &item](int level) {
            tile.SetIcon(_spriteService.GetItemIcon(item.ItemId(), level));
            tile.SetStatusText(level == item.MaxLevel() ? LocalizationKeys::MaxLevel()
                                                        : LocalizationKeys::LevelNoColon(level));
        })
        .AddTo(_areaLifecycle);
    // Three sources decide the tile's state, and a change in one of them is enough to redraw it.
    // Level 0 means not bought yet.
    rx::CombineLatest(_selection.SelectedItem(), item.CurrentLevel(), item.IsUpgradeable())
        .Subscribe([&tile, &item](const IUpgradeableAreaItemModel* selected, int level, bool isUpgradeable) {
            tile.SetStatusState(selected == &item, level > 0, isUpgradeable);
        })
        .AddTo(_areaLifecycle);
    tile.Button.OnClickAsObservable().Subscribe([this, &item] { _selection.SelectItem(&item); }).AddTo(_areaLifecycle);
}

void UpgradeableAreaItemsTabController::ShowItem(IUpgradeableAreaItemModel& item) {
    // Without this the button would keep the former item's bindings, and one click would buy both.
    _itemLifecycle.Reset();
    item.IsMaxLevel().Subscribe([this](bool isMax) { _view->SetIsMaxLevel(isMax); }).AddTo(_itemLifecycle);
    item.CurrentLevel()
        .Subscribe([this, &item](int level) {
            ShowLevel(item, level);
            ShowStats(item, level);
        })
        .AddTo(_itemLifecycle);
    // Kept apart from the level binding, so that a change in what the player can afford redoes the
    // price but not the stats.
    rx::CombineLatest(item.CurrentLevel(), item.IsAffordable())
        .Subscribe([this, &item](int level, bool isAffordable) { ShowPrice(item, level, isAffordable); })
        .AddTo(_itemLifecycle);
    BindUpgradeButton(item);
    FocusOnSelectedItem();
}

void UpgradeableAreaItemsTabController::ShowLevel(const IUpgradeableAreaItemModel& item, int level) {
    const AreaItemId id = item.ItemId();
    _view->SetCurrentItemIcon(_spriteService.GetItemIcon(id, level));
    // The cast keeps the fraction: level 3 of 4 gives 0.75, where whole numbers would give 0.
    _view->SetCurrentItemLevel(LocalizationKeys::Level(level), double(level) / item.MaxLevel());
    _view->SetCurrentItemName(_localizationService.GetTranslation(_itemData.GetNameLocaKey(id, level)));
    _view->SetCurrentItemDescription(_localizationService.GetTranslation(_itemData.GetDescriptionLocaKey(id, level)));
}

void UpgradeableAreaItemsTabController::ShowPrice(const IUpgradeableAreaItemModel& item, int level, bool isAffordable) {
    // At the top level there is no next one to price; SetIsMaxLevel tells the view of that case.
    if (level >= item.MaxLevel()) return;
    const bool isPremium = item.IsPremiumItem();
    // The price is that of the level to be reached, so an item at level 0 shows the cost of level
    // 1.
    const double cost = _itemData.GetCost(item.ItemId(), level + 1);
    _view->SetButtonText(level < 1 ? LocalizationKeys::Buy() : LocalizationKeys::Upgrade());
    _view->SetCost(isPremium ? LocalizationKeys::SuperCash(cost) : LocalizationKeys::Cash(cost), isAffordable,
                   isPremium);
    // A premium item stays clickable when it is too expensive, since its click leads to the
    // confirmation panel, which is told whether it is affordable.
    _view->UpgradeButton.SetInteractable(isAffordable || isPremium);
}

void UpgradeableAreaItemsTabController::ShowStats(const IUpgradeableAreaItemModel& item, int level) {
    // Removes the rows of the former level, which would otherwise stay beside the new ones.
    _statsLifecycle.Reset();
    const AreaItemId id = item.ItemId();
    // A cooldown of 60 seconds gives 3600 / 60 = 60 ticks per hour, and one of 7 gives 514, as
    // only whole ticks count. Zero or less fails the guard and shows 0 instead of dividing by it.
    const int64_t cooldown = _areasConfig.StatsAreaDescriptionById(id.AreaId).StatsDeliveryCooldown;
    const int64_t ticksPerHour =
        Guard::IsTrue(cooldown > 0, "areaCooldown > 0", id) ? TimeConstants::SecondsInHour / cooldown : 0;
    for (const auto& [kind, perTick] : _itemData.GetStatGainValuesPerTick(id, level)) {
        // What the next level would add: 0.5 now and 0.75 next, at 60 ticks per hour, shows 30
        // with a gain of 15. The top level has no next one, so its gain is 0.
        const float gain =
            level < item.MaxLevel() ? _itemData.GetStatGainValuePerTick(id, kind, level + 1) - perTick : 0;
        _statPool.Spawn(_statsLifecycle, _view->Stats)
            .SetStatText(
                StudentStatTexts::StudentStatValue(kind, perTick * float(ticksPerHour), gain * float(ticksPerHour)));
    }
}

void UpgradeableAreaItemsTabController::BindUpgradeButton(IUpgradeableAreaItemModel& item) {
    const ReactiveButton& button = _view->UpgradeButton;
    // Each press starts out as no hold, or the flag of the last hold would swallow the next plain
    // click.
    button.OnPointerDownAsObservable().Subscribe([this] { _isHolding = false; }).AddTo(_itemLifecycle);
    // Gems are never spent without asking, so only cash items repeat.
    button.OnDownRampedAsObservable()
        .Where([&item] { return item.IsUpgradeable().Value() && !item.IsPremiumItem(); })
        .Subscribe([this, &item] {
            // The filter above is asked at every repeat, so a hold stops buying as soon as the
            // item is no longer upgradeable.
            _isHolding = true;
            Buy(item);
        })
        .AddTo(_itemLifecycle);
    // Letting go after a hold is a click too, but must not buy one more.
    button.OnClickAsObservable()
        .Where([this] { return !_isHolding; })
        .Subscribe([this, &item] { RequestUpgrade(item); })
        .AddTo(_itemLifecycle);
}

void UpgradeableAreaItemsTabController::RequestUpgrade(IUpgradeableAreaItemModel& item) {
    if (!item.IsPremiumItem()) return Buy(item);
    // The level is read at the click, so the panel asks for the price of the next level as it
    // stands then.
    const double cost = _itemData.GetCost(item.ItemId(), item.CurrentLevel().Value() + 1);
    _confirmationService.ShowPremiumPurchaseConfirmationPanel(cost, item.IsAffordable().Value(),
                                                              ScriptLocalization::Buy(), [this, &item] { Buy(item); });
}

void UpgradeableAreaItemsTabController::Buy(IUpgradeableAreaItemModel& item) {
    item.Upgrade();
    // Each purchase restarts the delay, so a quick run of them moves the camera once, 500 ms after
    // the last.
    _refocus.Reset();
    rx::Timer(RefocusDelay).Subscribe([this] { FocusOnSelectedItem(); }).AddTo(_refocus);
}

void UpgradeableAreaItemsTabController::FocusOnSelectedItem() {
    const IUpgradeableAreaItemModel* item = _selection.SelectedItem().Value();
    if (!item) return;
    const AreaItemId id = item->ItemId();
    // The area comes from the selected item's id, not from the area last shown in the tiles.
    const AreaView& area = _schoolAreasView.GetAreaView(id.AreaId);
    // Lets go of a bus that may still be followed before the camera gets its new aim.
    _camera.ReleaseTarget();
    if (IsBus(id)) {
        _camera.SetTargetToFollow(TransformPositionProvider(area.ItemView(id).Root()), CameraZoomLevel::Buses, {},
                                  _focusPercentage());
    } else {
        // The focus point depends on the level, which is why Buy asks for a new focus after an
        // upgrade.
        _camera.FocusOn(area.GetItemFocusPoint(id, item->CurrentLevel().Value()), _focusPercentage());
    }
}

bool UpgradeableAreaItemsTabController::IsBus(AreaItemId id) const {
    // Both parts must hold: item 2 of another area is no bus, and neither is item 3 of a bus stop.
    return Contains(_areas.BusStops(), id.AreaId) && std::ranges::count(BusItemNumbers, id.ItemId) > 0;
}

}  // namespace homeroom
