#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// After the school's areas.
void InstallBuses(di::Container& container);

}  // namespace homeroom
