#pragma once

#include "game/school_day/ids/school_id.h"
#include "platform/rx/property.h"

namespace homeroom {

class IProgressModel;
class IReputationModel;
struct ProgressConfig;

/// Whether a school may start over at its next prestige level.
class IPrestigeModel {
public:
    virtual ~IPrestigeModel() = default;

    virtual rx::ReadOnlyProperty<bool> CanPrestigeActiveSchool() const = 0;
    /// 0 at the last level.
    virtual int ReputationRequiredToPrestige(SchoolId id) const = 0;
    /// Only the school being played ever can.
    virtual rx::ReadOnlyProperty<bool> CanPrestige(SchoolId id) const = 0;
};

struct PrestigeModelDeps {
    IDisposer& _disposer;
    IProgressModel& _progressModel;
    IReputationModel& _reputationModel;
    const ProgressConfig& _config;
};

class PrestigeModel final : public IPrestigeModel, private PrestigeModelDeps {
public:
    using Deps = PrestigeModelDeps;
    explicit PrestigeModel(Deps deps);

    rx::ReadOnlyProperty<bool> CanPrestigeActiveSchool() const override { return _canPrestigeActiveSchool; }
    int ReputationRequiredToPrestige(SchoolId id) const override;
    rx::ReadOnlyProperty<bool> CanPrestige(SchoolId id) const override;

private:
    SchoolId _activeSchool;
    rx::ReadOnlyProperty<bool> _canPrestigeActiveSchool;
};

}  // namespace homeroom
