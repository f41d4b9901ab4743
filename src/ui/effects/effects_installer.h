#pragma once

namespace homeroom {

namespace di {
class Container;
}

/// The level's selection blink, building smoke and click ring.
void InstallEffects(di::Container& container);

}  // namespace homeroom
