/*
 * Declares the selection behind the area statistics panel and a trigger for asking for one area.
 * The trigger passes an id to the model, which turns it into an index; stepping changes that index
 * directly. The model then emits a signal without a value, and the listener fetches the area
 * itself.
 */
#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "platform/rx/subject.h"

namespace homeroom {

class IUpgradeableAreaModel;
class IUpgradeableAreaModelPool;

/// Asks for an area's statistics. Nothing in the game does so far.
class AreaStatisticsTrigger {
public:
    void ShowArea(AreaId id) { _onShowArea.OnNext(id); }
    rx::Observable<AreaId> OnShowArea() const { return _onShowArea; }

private:
    rx::Subject<AreaId> _onShowArea;
};

/// Steps through the upgradeable areas, wrapping around.
class IAreaStatisticsModel {
public:
    virtual ~IAreaStatisticsModel() = default;

    virtual void ShowPrevious() = 0;
    virtual void ShowNext() = 0;
    // Throws if the index is outside the list, as with an empty pool.
    virtual const IUpgradeableAreaModel& SelectedArea() const = 0;
    virtual rx::Observable<> ShowAreaStatistics() const = 0;
};

struct AreaStatisticsModelDeps {
    IDisposer& _disposer;
    IUpgradeableAreaModelPool& _upgradeableAreas;
    AreaStatisticsTrigger& _trigger;
};

class AreaStatisticsModel final : public IAreaStatisticsModel, public IInitializable, private AreaStatisticsModelDeps {
public:
    using Deps = AreaStatisticsModelDeps;
    explicit AreaStatisticsModel(Deps deps) : Deps(deps) {}

    // Connects the trigger; stepping works without it.
    void Initialize() override;
    void ShowPrevious() override { Show(_selected - 1); }
    void ShowNext() override { Show(_selected + 1); }
    const IUpgradeableAreaModel& SelectedArea() const override;
    rx::Observable<> ShowAreaStatistics() const override { return _showAreaStatistics; }

private:
    void Show(int index);

    rx::Subject<> _showAreaStatistics;
    // A position in the pool's list, not an area id, so it may point to another area if the list
    // changes.
    int _selected = 0;
};

}  // namespace homeroom
