/*
 * Offers one call that registers the whole advert boost feature.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallAdBoost(di::Container& container);

}  // namespace homeroom
