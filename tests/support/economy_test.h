/*
 * Fills the scope's container before each economy test's body runs: three installers make their
 * registrations, and the constructor adds an ads service and the fixture's own item records.
 */
#pragma once

#include "app/ads/no_ads_service.h"
#include "game/economy/economy_installer.h"
#include "game/economy/game_items/game_item_collection_model.h"
#include "game/economy/game_items/game_item_savegame.h"
#include "game/economy/game_items/game_items_installer.h"
#include "support/scope_test.h"

namespace homeroom {

/// A scope with the game's own tables, the items and the savegame's records.
class EconomyTest : public ScopeTest {
protected:
    EconomyTest() {
        InstallEconomyData(_container);
        InstallEconomyPersistence(_container);
        InstallGameItems(_container);
        _container.Bind<NoAdsService>().As<INoAdsService>();
        _container.BindInstance(_items);
    }

    // Looks the collection up at each call and passes on its reference.
    GameItemModel& Item(int id) { return Resolve<IGameItemCollectionModel>().Item(id); }

    GameItemCollectionSavegame _items;
};

}  // namespace homeroom
