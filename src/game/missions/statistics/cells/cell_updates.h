#pragma once

#include <functional>
#include <vector>

namespace homeroom {

class IDisposer;
class IPanelTickerProvider;

/// Each reads one figure and writes it into its cell. Figures are polled, since stats change far too often to follow.
using CellUpdates = std::vector<std::function<void()>>;

/// Runs the updates now, and then every second until the lifecycle ends.
void KeepUpdated(CellUpdates updates, const IPanelTickerProvider& tickerProvider, IDisposer& lifecycle);

}  // namespace homeroom
