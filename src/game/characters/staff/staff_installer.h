#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Teachers, cooks and janitors.
void InstallStaff(di::Container& container);

}  // namespace homeroom
