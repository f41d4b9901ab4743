/*
 * Declares the function that binds the tickers to a container.
 */
#pragma once

namespace homeroom {

namespace di {
class Container;
}

void InstallGameTickers(di::Container& container);

}  // namespace homeroom
