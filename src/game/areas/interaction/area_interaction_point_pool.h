#pragma once

#include <deque>
#include <vector>

#include "game/areas/interaction/interaction_point_model.h"

namespace homeroom {

using InteractionPoints = std::vector<IInteractionPointModel*>;

/// The points of one area, in the order of their creation. A lookup answers null if no point is free.
class IAreaInteractionPointPool {
public:
    virtual ~IAreaInteractionPointPool() = default;

    /// `itemPositionX` is where the point's item stands within the area.
    virtual void CreateInteractionPoint(InteractionPointSettings settings, float itemPositionX) = 0;
    virtual IInteractionPointModel* GetFirstInteractablePoint() const = 0;
    /// Prefers the side of the area that `x` lies on, then the middle.
    virtual IInteractionPointModel* InteractablePointForPositionX(float x) const = 0;
    virtual int GetInteractableCount() const = 0;
    virtual InteractionPoints GetAllAvailableInteractionPointModels() const = 0;
    virtual const InteractionPoints& GetAllInteractionPointModels() const = 0;
};

class AreaInteractionPointPool final : public IAreaInteractionPointPool {
public:
    explicit AreaInteractionPointPool(IDisposer& disposer) : _disposer(disposer) {}

    void CreateInteractionPoint(InteractionPointSettings settings, float itemPositionX) override;
    IInteractionPointModel* GetFirstInteractablePoint() const override;
    IInteractionPointModel* InteractablePointForPositionX(float x) const override;
    int GetInteractableCount() const override;
    InteractionPoints GetAllAvailableInteractionPointModels() const override;
    const InteractionPoints& GetAllInteractionPointModels() const override { return _all; }

private:
    InteractionPoints& SideOf(float itemPositionX);

    IDisposer& _disposer;
    std::deque<InteractionPointModel> _models;
    InteractionPoints _all;
    InteractionPoints _left;
    InteractionPoints _center;
    InteractionPoints _right;
};

}  // namespace homeroom
