/*
 * Declares the call that binds the classes behind the students to a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallStudents(di::Container& container);

}  // namespace homeroom
