#pragma once

#include "platform/rx/property.h"
#include "platform/time/time.h"

namespace homeroom {

struct StaffHiringSavegame;

/// Counts the current school's standard hires. Every change is written to the savegame at once.
class IStaffHiringPersistence {
public:
    virtual ~IStaffHiringPersistence() = default;

    /// A local date.
    virtual rx::Property<DateTime> LatestHiringDay() const = 0;
    virtual rx::Property<int> HiresDoneToday() const = 0;
};

class StaffHiringPersistence final : public IStaffHiringPersistence {
public:
    struct Deps {
        IDisposer& _disposer;
        StaffHiringSavegame& _savegame;
    };
    explicit StaffHiringPersistence(Deps deps);

    rx::Property<DateTime> LatestHiringDay() const override { return _latestHiringDay; }
    rx::Property<int> HiresDoneToday() const override { return _hiresDoneToday; }

private:
    rx::Property<DateTime> _latestHiringDay;
    rx::Property<int> _hiresDoneToday;
};

}  // namespace homeroom
