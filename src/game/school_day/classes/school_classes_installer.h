/*
 * Declares the hook that adds school classes to a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallSchoolClasses(di::Container& container);

}  // namespace homeroom
