/*
 * Works out which updates are news and records them as seen in the savegame.
 */
#include "game/shop/whats_new/whats_new_repository.h"

#include <ranges>

#include "extensions/dictionary_extensions.h"
#include "game/shop/whats_new/whats_new_savegame.h"

namespace homeroom {

WhatsNewRepository::WhatsNewRepository(Deps deps) : Deps(deps) {
    // Must precede the loop below, which then finds nothing unseen.
    if (_savegame.IsAppFreshInstalled) MarkAllUpdatesAsSeen();
    _savegame.IsAppFreshInstalled = false;

    // With updates 1, 2 and 3 of which 1 is seen, the list becomes 3, 2.
    for (const auto& update : std::views::reverse(_config.WhatsNewUpdates)) {
        if (!GetOrDefault(_savegame.SeenUpdates, update.Id)) _newUpdates.push_back(update);
    }
}

void WhatsNewRepository::MarkAllUpdatesAsSeen() {
    for (const auto& update : _config.WhatsNewUpdates) {
        _savegame.SeenUpdates[update.Id] = true;
    }
}

}  // namespace homeroom
