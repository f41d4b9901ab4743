#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallSessions(di::Container& container);

}  // namespace homeroom
