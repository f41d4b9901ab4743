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
/// Lets `add` append to the list, and runs what it appended once.
void RunAdded(CellUpdates& updates, const std::function<void(CellUpdates&)>& add);
/// The same for a list that grows while it is kept: whoever adds to it runs the new updates once.
void KeepUpdated(std::shared_ptr<const CellUpdates> updates, const IPanelTickerProvider& tickerProvider,
                 IDisposer& lifecycle);

}  // namespace homeroom
