#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// Makes the school count one classroom, whatever is built.
void InstallSingleClassroom(di::Container& container);

}  // namespace homeroom
