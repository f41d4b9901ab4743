/*
 * Declares the entry point that registers the school schedules in a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallSchoolSchedules(di::Container& container);

}  // namespace homeroom
