/*
 * Keeps an open flag and a service time for each serving point and updates both from the staff.
 * Initialize subscribes to the staff entries, and OnHired then ties a cook's level to the point
 * with the same index.
 */
#include "game/areas/cafeteria/serving_table_model.h"

#include "extensions/enumerable_extensions.h"
#include "extensions/reactive_extensions.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/characters/facility_staff/facility_staff_persistence.h"

namespace homeroom {

ServingTableModel::ServingTableModel(Deps deps) : Deps(deps), _points(_config.Cooks.size()) {
    // front() requires at least one configured cook.
    _points.front().IsUnlocked.SetValue(true);
}

void ServingTableModel::Initialize() {
    ObserveEntries(_facilityStaff.Elements())
        .Subscribe([this](const auto& member) { OnHired(*member); })
        .AddTo(_disposer);
}

void ServingTableModel::OnHired(const IFacilityStaffPersistence& member) {
    // The index from CooksIds also selects from Cooks and _points, so all three must share one
    // order. A negative index means that the member is no cook.
    const int index = IndexOf(_config.CooksIds(), member.Id());
    if (index < 0) return;
    member.Level()
        .Subscribe(
            [this, index](int level) { _points[index].Seconds.SetValue(_config.Cooks[index].ActionDuration(level)); })
        .AddTo(_disposer);
    _points[index].IsUnlocked.SetValue(true);
}

}  // namespace homeroom
