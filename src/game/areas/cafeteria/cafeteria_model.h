#pragma once

#include <set>

#include "game/areas/interaction/area_interaction_point_pool.h"
#include "platform/di/scope.h"

namespace homeroom {

class IDailyCycleModel;
class IDispatcher;
class IInteractableAreaModelPool;
class IQueuePool;
class IQuorvelAreasModel;
class IUpgradeableAreaItemData;
class IUpgradeableAreaModelPool;

enum class CafeteriaInteractionPointType { Order = 0, Eat = 1 };

class ICafeteriaModel {
public:
    virtual ~ICafeteriaModel() = default;

    /// Whether the student gets a meal: one a day, and no more in all than the lunch tables have seats.
    virtual bool Register(Guid studentId) = 0;
    /// The free points of the serving table, or of the lunch tables.
    virtual InteractionPoints InteractionOfType(CafeteriaInteractionPointType type) const = 0;
    virtual bool IsServingTable(AreaItemId id) const = 0;
    virtual AreaItemId ServingTableId() const = 0;
};

struct CafeteriaModelDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IDailyCycleModel& _dailyCycle;
    IQuorvelAreasModel& _areas;
    IInteractableAreaModelPool& _interactableAreas;
    IUpgradeableAreaModelPool& _upgradeableAreas;
    IUpgradeableAreaItemData& _itemData;
    IQueuePool& _queues;
};

/// Also lets one student a frame out of the queue while a serving point is free.
class CafeteriaModel final : public ICafeteriaModel, public IInitializable, private CafeteriaModelDeps {
public:
    using Deps = CafeteriaModelDeps;
    explicit CafeteriaModel(Deps deps) : Deps(deps) {}
    void Initialize() override;

    bool Register(Guid studentId) override;
    InteractionPoints InteractionOfType(CafeteriaInteractionPointType type) const override;
    bool IsServingTable(AreaItemId id) const override;
    AreaItemId ServingTableId() const override;

private:
    bool IsLunchTable(AreaItemId id) const;
    size_t SeatCount() const;
    IAreaInteractionPointPool& Points() const;

    std::set<Guid> _studentsThatTookFood;
};

}  // namespace homeroom
