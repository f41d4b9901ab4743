/*
 * Hands out the meals of one school day and finds the points where students order and eat.
 * Register fills the set of students who have been given a meal and the end of the day empties it;
 * in between, that set limits further meals and opens the queue. Neither the daily reset nor the
 * queue works before Initialize has run. Tables are told apart by the visual type of their item
 * id.
 */
#include "game/areas/cafeteria/cafeteria_model.h"

#include "core/events/dispatcher.h"
#include "extensions/enumerable_extensions.h"
#include "game/areas/facilities/facility_queue.h"
#include "game/areas/interaction/interactable_area_model.h"
#include "game/areas/startup/areas_model.h"
#include "game/areas/upgrades/upgradeable_area_model.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"

namespace homeroom {
namespace {

constexpr size_t SeatsPerLunchTable = 6;

}  // namespace

void CafeteriaModel::Initialize() {
    _dailyCycle.EndDay().Subscribe([this] { _studentsThatTookFood.clear(); }).AddTo(_disposer);
    const auto canServe = [this] {
        return !_studentsThatTookFood.empty() && !InteractionOfType(CafeteriaInteractionPointType::Order).empty();
    };
    // The condition goes in as a function because both halves of it change during the day:
    // somebody has registered, and an order point is free.
    ServeQueue(_queues, _areas.CafeteriaId(), _dispatcher.EveryUpdate(), canServe).AddTo(_disposer);
}

bool CafeteriaModel::Register(Guid studentId) {
    // The seat check comes first, so a student turned away for lack of seats is not recorded. For
    // one who is already in the set, insert reports false.
    return _studentsThatTookFood.size() < SeatCount() && _studentsThatTookFood.insert(studentId).second;
}

InteractionPoints CafeteriaModel::InteractionOfType(CafeteriaInteractionPointType type) const {
    auto points = Points().GetAllAvailableInteractionPointModels();
    // What fits is kept, hence the negated tests.
    std::erase_if(points, [&](const IInteractionPointModel* point) {
        const AreaItemId item = point->ItemId();
        return type == CafeteriaInteractionPointType::Eat ? !IsLunchTable(item) : !IsServingTable(item);
    });
    return points;
}

bool CafeteriaModel::IsServingTable(AreaItemId id) const {
    return _itemData.GetTypeByAreaItemId(id) == AreaItemVisualType::CafeteriaServingTable;
}

AreaItemId CafeteriaModel::ServingTableId() const {
    return FirstOrThrow(
        _itemData.GetItemsByArea(_areas.CafeteriaId()), [this](AreaItemId id) { return IsServingTable(id); },
        [] { return "The cafeteria has no serving table"; });
}

bool CafeteriaModel::IsLunchTable(AreaItemId id) const {
    return _itemData.GetTypeByAreaItemId(id) == AreaItemVisualType::LunchTable6Students;
}

size_t CafeteriaModel::SeatCount() const {
    const auto& items = _upgradeableAreas.UpgradeableAreaById(_areas.CafeteriaId()).Items();
    // Tables still at level 0 add no seats: three lunch tables at levels 2, 1 and 0 give 6 * 2 =
    // 12, and a 13th student is refused.
    return SeatsPerLunchTable * std::ranges::count_if(items, [this](const IUpgradeableAreaItemModel* item) {
               return IsLunchTable(item->ItemId()) && item->CurrentLevel().Value() > 0;
           });
}

IAreaInteractionPointPool& CafeteriaModel::Points() const {
    return _interactableAreas.InteractableAreaById(_areas.CafeteriaId()).InteractionPointPool();
}

}  // namespace homeroom
