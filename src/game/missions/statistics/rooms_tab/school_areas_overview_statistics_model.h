/*
 * Declares the read-only model of the school's areas, as an interface and its one implementation
 * over the area pool. It stores no figures of its own, so what it returns follows the pool.
 */
#pragma once

#include <memory>

#include "platform/rx/collection.h"

namespace homeroom {

class IUpgradeableAreaModel;
class IUpgradeableAreaModelPool;

class ISchoolAreasOverviewStatisticsModel {
public:
    using Areas = rx::ReadOnlyCollection<std::shared_ptr<IUpgradeableAreaModel>>;

    virtual ~ISchoolAreasOverviewStatisticsModel() = default;

    // Hands out a reference to the pool's collection, so it is valid only as long as the pool's.
    virtual const Areas& CurrentAreas() const = 0;
    /// The mean of the areas' progress, from 0 to 1.
    virtual float SchoolProgress() const = 0;
};

struct SchoolAreasOverviewStatisticsModelDeps {
    IUpgradeableAreaModelPool& _upgradeableAreas;
};

class SchoolAreasOverviewStatisticsModel final : public ISchoolAreasOverviewStatisticsModel,
                                                 private SchoolAreasOverviewStatisticsModelDeps {
public:
    using Deps = SchoolAreasOverviewStatisticsModelDeps;
    // Keeps only a reference to the pool, which must outlive this model.
    explicit SchoolAreasOverviewStatisticsModel(Deps deps) : Deps(deps) {}

    const Areas& CurrentAreas() const override;
    float SchoolProgress() const override;
};

}  // namespace homeroom
