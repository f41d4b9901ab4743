#include "game/missions/statistics/cells/cell_updates.h"

#include "game/school_day/tickers/panel_ticker_provider.h"

namespace homeroom {

void KeepUpdated(CellUpdates updates, const IPanelTickerProvider& tickerProvider, IDisposer& lifecycle) {
    auto updateAll = [updates = std::move(updates)] {
        for (const auto& update : updates) {
            update();
        }
    };
    updateAll();
    tickerProvider.PanelTicker().Subscribe(std::move(updateAll)).AddTo(lifecycle);
}

}  // namespace homeroom
