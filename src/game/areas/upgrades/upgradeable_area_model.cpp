/*
 * Builds the model of an area on top of its saved records, keeps its progress up to date and hands
 * out such models by area id. A level change of an item makes the area add up its items again, and
 * the step that completes the area is logged once per model. The pool returns the existing model
 * when an area is created twice.
 */
#include "game/areas/upgrades/upgradeable_area_model.h"

#include "app/analytics/engine_analytics.h"
#include "app/sessions/session_service.h"
#include "core/logging/guard.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"

namespace homeroom {

IUpgradeableAreaItemModel* IUpgradeableAreaModel::ItemById(AreaItemId id) const {
    const auto item = std::ranges::find(Items(), id, &IUpgradeableAreaItemModel::ItemId);
    return item == Items().end() ? nullptr : *item;
}

UpgradeableAreaModel::UpgradeableAreaModel(Deps deps, AreaId id, IDisposer& disposer) : Deps(deps), _id(id) {
    // Records come first: the lookups of the area and of its items need an existing one. An active
    // record that is already there stays as it is.
    _persistence.AddNewArea(id);
    auto& area = _persistence.UpgradeableAreaPersistenceById(id);
    for (const AreaItemId itemId : _itemData.GetItemsByArea(id)) {
        area.AddNewItem(itemId);
        _items.push_back(_itemFactory.Create(area.UpgradeableAreaItemPersistenceById(itemId), disposer).get());
    }
    // Waits until the list is complete, since UpdateProgress sums over all of it.
    for (const auto* item : _items) {
        item->CurrentLevel().Subscribe([this] { UpdateProgress(); }).AddTo(disposer);
    }
    ReportCompletion(disposer);
}

void UpgradeableAreaModel::UpdateProgress() {
    int bought = 0;
    int total = 0;
    for (const auto* item : _items) {
        bought += item->CurrentLevel().Value();
        total += item->MaxLevel();
    }
    // Levels 2 and 3 of two items with 5 levels each give 5 / 10 = 0.5. Without the casts, the
    // integer division would give 0.
    _progress.SetValue(static_cast<float>(bought) / static_cast<float>(total));
}

void UpgradeableAreaModel::ReportCompletion(IDisposer& disposer) {
    _progress.Pairwise()
        .Where([](const rx::Pair<float>& step) { return step.Previous != 0 && step.Current >= 1; })
        .Take(1)
        .Subscribe([this] { _engineAnalytics.LogAreaProgress(_id, _sessionService.OverallPlayTimeTicks()); })
        .AddTo(disposer);
}

UpgradeableAreaModelPool::UpgradeableAreaModelPool(Deps deps)
    : Deps(deps), _models(_areaScopes, [this](AreaId id, IDisposer& scope) { return _factory.Create(id, scope); }) {}

bool UpgradeableAreaModelPool::Contains(AreaId id) const {
    return _models.Contains(id);
}

IUpgradeableAreaModel& UpgradeableAreaModelPool::Create(AreaId id) {
    const bool isNew = Guard::IsFalse(Contains(id), "Upgradeable Area was already added.", id);
    return isNew ? _models.Create(id) : _models.ById(id);
}

IUpgradeableAreaModel& UpgradeableAreaModelPool::UpgradeableAreaById(AreaId id) const {
    if (auto* model = _models.Find(id)) return *model;
    throw ArgumentOutOfRangeException(text::Format("Upgradeable Area '{0}' hasn't been created.", id));
}

const rx::ReadOnlyCollection<std::shared_ptr<IUpgradeableAreaModel>>& UpgradeableAreaModelPool::UpgradeableAreas()
    const {
    return _models.Elements();
}

}  // namespace homeroom
