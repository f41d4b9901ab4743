/*
 * Declares the hook that adds the daily cycle to a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallDailyCycle(di::Container& container);

}  // namespace homeroom
