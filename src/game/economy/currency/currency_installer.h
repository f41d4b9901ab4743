#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The school's cash and its hourly income. It goes after the daily cycle.
void InstallCurrency(di::Container& container);

}  // namespace homeroom
