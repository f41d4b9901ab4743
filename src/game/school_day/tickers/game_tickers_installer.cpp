/*
 * Binds the tickers: the one that panels use for live figures, the queue of one-off tasks, and the
 * `PermanentTicker` that drives this queue.
 */
#include "game/school_day/tickers/game_tickers_installer.h"

#include "game/school_day/tickers/panel_ticker_provider.h"
#include "game/school_day/tickers/unique_one_offs_ticker.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallGameTickers(di::Container& container) {
    container.Bind<PanelTickerProvider>().As<IPanelTickerProvider>();
    container.Bind<PermanentTicker>();
    container.Bind<UniqueOneOffsTicker>().As<IUniqueOneOffsTicker>();
}

}  // namespace homeroom
