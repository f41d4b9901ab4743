#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Makes every tutorial read as completed in this scope, and leaves the savegame alone.
void InstallCompletedTutorials(di::Container& container);

}  // namespace homeroom
