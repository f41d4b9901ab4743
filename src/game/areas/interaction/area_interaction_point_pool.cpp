/*
 * Holds an area's interaction points and finds free ones. A new point is stored once and then
 * listed by pointer twice: in the list of all points and in that of its side. Lookups read each
 * point's current state, so the lists need no update when a point is occupied or released.
 */
#include "game/areas/interaction/area_interaction_point_pool.h"

#include <algorithm>

namespace homeroom {
namespace {

// Both limits belong to the middle: an item at 2 is central, one at 2.1 is on the right.
constexpr float CenterPositionMargin = 2;

bool IsFree(const IInteractionPointModel* point) {
    return point->IsInteractable().Value();
}

IInteractionPointModel* FirstFree(const InteractionPoints& points) {
    const auto point = std::ranges::find_if(points, IsFree);
    return point == points.end() ? nullptr : *point;
}

}  // namespace

void AreaInteractionPointPool::CreateInteractionPoint(InteractionPointSettings settings, float itemPositionX) {
    // A deque leaves its elements in place when it grows at the end, which keeps the pointers in
    // the lists valid.
    auto& point = _models.emplace_back(std::move(settings), _disposer);
    SideOf(itemPositionX).push_back(&point);
    _all.push_back(&point);
}

IInteractionPointModel* AreaInteractionPointPool::GetFirstInteractablePoint() const {
    return FirstFree(_all);
}

IInteractionPointModel* AreaInteractionPointPool::InteractablePointForPositionX(float x) const {
    // For x = -3 this tries left, centre, then all, which adds the far side; x = 0 counts as
    // right.
    for (const InteractionPoints* points : {x < 0 ? &_left : &_right, &_center, &_all}) {
        if (auto* point = FirstFree(*points)) return point;
    }
    return nullptr;
}

int AreaInteractionPointPool::GetInteractableCount() const {
    return static_cast<int>(std::ranges::count_if(_all, IsFree));
}

InteractionPoints AreaInteractionPointPool::GetAllAvailableInteractionPointModels() const {
    InteractionPoints available;
    std::ranges::copy_if(_all, std::back_inserter(available), IsFree);
    return available;
}

InteractionPoints& AreaInteractionPointPool::SideOf(float itemPositionX) {
    if (itemPositionX > CenterPositionMargin) return _right;
    return itemPositionX < -CenterPositionMargin ? _left : _center;
}

}  // namespace homeroom
