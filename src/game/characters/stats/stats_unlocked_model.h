#pragma once

#include "game/characters/stats/student_stat_kind.h"
#include "platform/rx/collection.h"

namespace homeroom {

class IStatsAreaModelPool;
class IUniqueOneOffsTicker;
struct SchoolAreasConfig;

/// The stats that the school can raise with what has been built.
class IStatsUnlockedModel {
public:
    virtual ~IStatsUnlockedModel() = default;

    /// Follows the areas one tick late, so it is empty until the first.
    virtual const rx::ReadOnlyCollection<StudentStatKind>& UnlockedStats() const = 0;
};

struct StatsUnlockedModelDeps {
    IDisposer& _disposer;
    IStatsAreaModelPool& _statsAreaModelPool;
    const SchoolAreasConfig& _areasConfig;
    IUniqueOneOffsTicker& _uniqueOneOffsTicker;
};

class StatsUnlockedModel final : public IStatsUnlockedModel, private StatsUnlockedModelDeps {
public:
    using Deps = StatsUnlockedModelDeps;
    explicit StatsUnlockedModel(Deps deps);

    const rx::ReadOnlyCollection<StudentStatKind>& UnlockedStats() const override { return _unlockedStatKinds; }

private:
    void Recalculate();

    rx::Collection<StudentStatKind> _unlockedStatKinds;
};

}  // namespace homeroom
