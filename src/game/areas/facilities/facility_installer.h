#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The bus stop, the hallway, the WC and the cafeteria.
void InstallFacilities(di::Container& container);

}  // namespace homeroom
