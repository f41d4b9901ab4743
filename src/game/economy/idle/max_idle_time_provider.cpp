/*
 * Adds up the idle time cap from the default and the extensions owned, and follows every change of
 * ownership.
 */
#include "game/economy/idle/max_idle_time_provider.h"

#include <numeric>

#include "game/economy/game_items/game_item_collection_model.h"
#include "game/economy/idle/idle_time_extension.h"

namespace homeroom {

MaxIdleTimeProvider::MaxIdleTimeProvider(Deps deps) : Deps(deps) {
    std::vector<rx::Observable<int64_t>> ownedSeconds;
    for (const auto* item : _gameItemCollectionModel.OfType<IdleTimeExtensionGameItemModel>()) {
        // Drops any fraction of a second.
        const auto seconds = static_cast<int64_t>(item->ExtensionTimeInSeconds());
        _maxPotentialIdleTime += seconds;
        // An item that is not owned sends 0 rather than nothing, because `CombineLatest` waits for
        // a first value from each source.
        ownedSeconds.push_back(item->HasAny().Select([seconds](bool isOwned) { return isOwned ? seconds : 0; }));
    }
    const auto total = [](const auto& seconds) { return std::reduce(seconds.begin(), seconds.end(), DefaultIdleTime); };
    _maxIdleTime.Follow(rx::CombineLatest(ownedSeconds).Select(total)).AddTo(_disposer);
}

}  // namespace homeroom
