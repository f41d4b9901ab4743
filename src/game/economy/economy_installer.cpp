/*
 * Registers the economy's configuration, its imported tables and the state that all schools share.
 * The two functions serve different scopes: the data can be bound without a savegame, whereas the
 * persistence classes work on one. Tables are wrapped in a lookup class each, and the gem packages
 * are put together from two tables and the item data.
 */
#include "game/economy/economy_installer.h"

#include "extensions/binding_extensions.h"
#include "game/economy/boosts/boost_persistence.h"
#include "game/economy/boosts/boosts_bundle.h"
#include "game/economy/boosts/permanent_boost.h"
#include "game/economy/currency/super_cash_persistence.h"
#include "game/economy/feedback/currency_particle_service.h"
#include "game/economy/funding/funding_config.h"
#include "game/economy/game_items/game_item_data.h"
#include "game/economy/game_items/game_items_config.h"
#include "game/economy/idle/idle_cash_per_second_provider.h"
#include "game/economy/idle/idle_time_extension.h"
#include "game/economy/instant_cash/instant_cash_model.h"
#include "game/economy/packages/igp_product_catalogue.h"
#include "game/school_day/tables/import_entity_provider.h"

namespace homeroom {
namespace {

using ImportEntityProvider::GetEntity;

// Data is the lookup class and Row the type of its imported rows; Data must be constructible from
// what GetEntity returns for Row. A new table of this shape needs just one more call.
template <class Data, class Row>
void BindTable(di::Container& container) {
    container.BindValue([](di::Container&) { return Data(GetEntity<Row>()); });
}

IgpProductCatalogue LoadGemPackages(di::Container& container) {
    // Takes GameItemData from the container instead of building a second one, so that type must be
    // bound in a scope this container can reach.
    return {GetEntity<IgpPackagesEntity>(), GetEntity<IgpToGameItemsEntity>(), container.Resolve<GameItemData>()};
}

}  // namespace

void InstallEconomyData(di::Container& container) {
    BindConfig<FundingConfig>(container, "config/funding.json");
    BindConfig<IdleCashConfig>(container, "config/idle_cash.json");
    BindConfig<GameItemsConfig>(container, "config/game_items.json");
    BindConfig<BoostsBundlesConfig>(container, "config/boost_bundles.json");
    BindTable<GameItemData, GameItemsEntity>(container);
    BindTable<PermanentIncomeBoostData, PermanentIncomeBoostsEntity>(container);
    BindTable<IdleItemExtensionData, IdleTimeExtensionsEntity>(container);
    BindTable<InstantCashData, InstantCashPackagesEntity>(container);
    // Passed as a function, like the lambda in BindTable, because the catalogue needs the
    // container to look up its item data.
    container.BindValue(LoadGemPackages);
    container.Bind<CurrencyParticleService>().As<ICurrencyParticleService>();
}

void InstallEconomyPersistence(di::Container& container) {
    // The wallet and cheat interfaces lead to the same class as the ordinary one, so TryDeduct and
    // DeductSuperCash work on the same kind of balance.
    container.Bind<SuperCashPersistence>().As<ISuperCashPersistence, IHardCurrencyModel, ICheatSuperCashPersistence>();
    container.Bind<BoostPersistence>().As<IBoostPersistence>();
    container.Bind<GameItemPersistencePool>().As<IGameItemPersistencePool>();
}

}  // namespace homeroom
