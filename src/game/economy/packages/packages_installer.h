/*
 * Declares the functions that bind gem packages and store packages.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallGemPackages(di::Container& container);
void InstallStorePackages(di::Container& container);

}  // namespace homeroom
