#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Their manager, their models and their count.
void InstallClassrooms(di::Container& container);

}  // namespace homeroom
