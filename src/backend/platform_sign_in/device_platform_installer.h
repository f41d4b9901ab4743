#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallDevicePlatformSignIn(di::Container& container);

}  // namespace homeroom
