#pragma once

#include <map>

#include "game/areas/ids/area_type.h"
#include "game/areas/interaction/area_interaction_point_pool.h"

namespace homeroom {

/// An area that characters can use.
class IInteractableAreaModel {
public:
    virtual ~IInteractableAreaModel() = default;

    virtual AreaId Id() const = 0;
    virtual AreaType Type() const = 0;
    virtual IAreaInteractionPointPool& InteractionPointPool() = 0;
};

class InteractableAreaModel final : public IInteractableAreaModel {
public:
    InteractableAreaModel(AreaId id, AreaType type, IDisposer& disposer) : _id(id), _type(type), _points(disposer) {}

    AreaId Id() const override { return _id; }
    AreaType Type() const override { return _type; }
    IAreaInteractionPointPool& InteractionPointPool() override { return _points; }

private:
    AreaId _id;
    AreaType _type;
    AreaInteractionPointPool _points;
};

/// Every area but the teachers' room is here from the start of the level, built or not.
class IInteractableAreaModelPool {
public:
    virtual ~IInteractableAreaModelPool() = default;

    /// Throws `InvalidOperationException` for an area that is not registered.
    virtual IInteractableAreaModel& InteractableAreaById(AreaId id) = 0;
    /// Registers an area that has no points yet.
    virtual IInteractableAreaModel& Create(AreaId id, AreaType type) = 0;
};

struct InteractableAreaModelPoolDeps {
    IDisposer& _disposer;
};

class InteractableAreaModelPool final : public IInteractableAreaModelPool, private InteractableAreaModelPoolDeps {
public:
    using Deps = InteractableAreaModelPoolDeps;
    explicit InteractableAreaModelPool(Deps deps) : Deps(deps) {}

    IInteractableAreaModel& InteractableAreaById(AreaId id) override;
    IInteractableAreaModel& Create(AreaId id, AreaType type) override;

private:
    std::map<AreaId, InteractableAreaModel> _models;
};

}  // namespace homeroom
