#pragma once

#include "game/school_day/schedules/classroom_count.h"
#include "platform/rx/property.h"

namespace homeroom {

class IClassroomCountModel {
public:
    virtual ~IClassroomCountModel() = default;

    /// The classrooms that have had a teacher; `Count0` until the first tutorial is over.
    virtual rx::ReadOnlyProperty<homeroom::ClassroomCount> ClassroomCount() const = 0;
};

}  // namespace homeroom
