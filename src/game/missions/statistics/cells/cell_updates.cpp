/*
 * Runs a panel's updates once at the start and again on each tick until the lifecycle ends.
 */
#include "game/missions/statistics/cells/cell_updates.h"

#include "game/school_day/tickers/panel_ticker_provider.h"

namespace homeroom {

void KeepUpdated(CellUpdates updates, const IPanelTickerProvider& tickerProvider, IDisposer& lifecycle) {
    KeepUpdated(std::make_shared<const CellUpdates>(std::move(updates)), tickerProvider, lifecycle);
}

// Runs just what add appended: with 3 updates present and 2 added, those at indexes 3 and 4.
void RunAdded(CellUpdates& updates, const std::function<void(CellUpdates&)>& add) {
    const size_t first = updates.size();
    add(updates);
    for (size_t added = first; added < updates.size(); ++added) {
        updates[added]();
    }
}

// The list is shared, so updates that another owner appends later run from the next tick on.
void KeepUpdated(std::shared_ptr<const CellUpdates> updates, const IPanelTickerProvider& tickerProvider,
                 IDisposer& lifecycle) {
    auto updateAll = [updates = std::move(updates)] {
        for (const auto& update : *updates) {
            update();
        }
    };
    // Must come before the move below, which leaves this lambda without its list.
    updateAll();
    tickerProvider.PanelTicker().Subscribe(std::move(updateAll)).AddTo(lifecycle);
}

}  // namespace homeroom
