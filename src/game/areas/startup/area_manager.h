#pragma once

#include <functional>
#include <stack>
#include <string>

#include "game/areas/ids/area_id.h"
#include "platform/di/deps.h"

namespace homeroom {

/// The texts that introduce an area, in the language that was current when they were asked for.
struct AreaDetails {
    std::string ConstructionName;
    std::string ConstructionDescriptionText;
    std::string ConstructionUpgradeText;
    std::string StatLabel;
};

/// Work that has to wait until the whole level exists. The last in runs first.
using DelayedTasks = std::stack<std::function<void()>>;

/// Brings the areas of one kind to life, in three steps.
class IAreaManager {
public:
    virtual ~IAreaManager() = default;

    virtual bool CanHandle(AreaId id) const = 0;
    /// What the area needs whether or not it is built.
    virtual void InitializePreConstructed(AreaId id, DelayedTasks& delayedTasks) = 0;
    virtual void InitializePostConstructed(AreaId, DelayedTasks&) {}
    /// Once the area is functional.
    virtual void InitializeAfterStaffed(AreaId, DelayedTasks&) {}
    virtual AreaDetails GetDetails(AreaId id) const = 0;
};

class IAreaManagerCollection {
public:
    virtual ~IAreaManagerCollection() = default;

    /// Throws `GuardException` for an area that has no role in the school's configuration.
    virtual IAreaManager& ManagerById(AreaId id) const = 0;
};

struct AreaManagerCollectionDeps {
    di::All<IAreaManager> _managers;
};

class AreaManagerCollection final : public IAreaManagerCollection, private AreaManagerCollectionDeps {
public:
    using Deps = AreaManagerCollectionDeps;
    explicit AreaManagerCollection(Deps deps) : Deps(std::move(deps)) {}

    IAreaManager& ManagerById(AreaId id) const override;
};

}  // namespace homeroom
