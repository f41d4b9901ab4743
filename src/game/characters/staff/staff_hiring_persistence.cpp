/*
 * Binds the hire count to the savegame directly, and converts the hiring day with Time() when
 * reading and SetTime() on every change.
 */
#include "game/characters/staff/staff_hiring_persistence.h"

#include "game/characters/staff/staff_savegame.h"

namespace homeroom {

StaffHiringPersistence::StaffHiringPersistence(Deps deps)
    : _latestHiringDay(deps._savegame.LatestHiringDay.Time()),
      _hiresDoneToday(rx::Persisted(deps._savegame.HiresDoneToday, deps._disposer)) {
    _latestHiringDay.Subscribe([&stored = deps._savegame.LatestHiringDay](DateTime day) { stored.SetTime(day); })
        .AddTo(deps._disposer);
}

}  // namespace homeroom
