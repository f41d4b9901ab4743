/*
 * Lets callers install the school overview with only a forward-declared container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallSchoolOverviewPanel(di::Container& container);

}  // namespace homeroom
