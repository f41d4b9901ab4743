#pragma once

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"
#include "platform/rx/property.h"
#include "repositories/managed_repository.h"

namespace homeroom {

class OnPeriodEndStatsAreaModel;
class WhileActivePeriodStatsAreaModel;
struct SchoolAreasConfig;

/// Hands an area's gains to its students. The area's behaviour tree sets the rhythm.
class IStatsAreaModel {
public:
    virtual ~IStatsAreaModel() = default;

    virtual AreaId Id() const = 0;
    /// Game seconds between two calls of `ApplyStats`.
    virtual int64_t AreaCooldown() const = 0;
    virtual void ApplyStats() = 0;
    virtual rx::ReadOnlyProperty<bool> CanApplyStats() const = 0;
};

/// One model for each built classroom and facility.
class IStatsAreaModelPool {
public:
    virtual ~IStatsAreaModelPool() = default;

    virtual bool Contains(AreaId id) const = 0;
    /// The area needs its attendance and its upgradeable model first.
    virtual IStatsAreaModel& Create(AreaId id) = 0;
    virtual const rx::ReadOnlyCollection<std::shared_ptr<IStatsAreaModel>>& StatsAreas() const = 0;
    /// Throws for an area without one.
    virtual IStatsAreaModel& StatsAreaById(AreaId id) const = 0;
};

struct StatsAreaModelPoolDeps {
    IDisposerRepository<AreaId>& _areaScopes;
    const SchoolAreasConfig& _descriptions;
    di::Factory<WhileActivePeriodStatsAreaModel, AreaId, IDisposer&> _whileActiveFactory;
    di::Factory<OnPeriodEndStatsAreaModel, AreaId, IDisposer&> _onPeriodEndFactory;
};

class StatsAreaModelPool final : public IStatsAreaModelPool, private StatsAreaModelPoolDeps {
public:
    using Deps = StatsAreaModelPoolDeps;
    explicit StatsAreaModelPool(Deps deps);

    bool Contains(AreaId id) const override;
    IStatsAreaModel& Create(AreaId id) override;
    const rx::ReadOnlyCollection<std::shared_ptr<IStatsAreaModel>>& StatsAreas() const override;
    IStatsAreaModel& StatsAreaById(AreaId id) const override;

private:
    std::shared_ptr<IStatsAreaModel> MakeModel(AreaId id, IDisposer& scope) const;

    ManagedRepository<AreaId, IStatsAreaModel> _models;
};

}  // namespace homeroom
