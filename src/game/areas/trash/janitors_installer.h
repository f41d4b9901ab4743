#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The litter, and the janitors' claims on it. The janitors themselves are characters.
void InstallJanitors(di::Container& container);

}  // namespace homeroom
