/*
 * Registers what characters share: pools for their views and indicators, the repository of their
 * models, their names and a probe that reports them. Consumers get at the repositories, the name
 * pool and the probe through interfaces.
 */
#include "game/characters/character/character_installer.h"

#include "core/views/view_bindings.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_probe.h"
#include "game/characters/character/character_view.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/characters/indicators/intention_indicator_reserve.h"
#include "game/characters/indicators/intention_indicator_view.h"
#include "game/characters/indicators/progress_indicator_controller.h"
#include "game/characters/names/character_names_data_pool.h"
#include "game/characters/navigation/walking_crowd.h"
#include "repositories/repository_bindings.h"
#include "ui/widgets/progress_indicator.h"

namespace homeroom {

void InstallCharacter(di::Container& container) {
    // Created without being asked for, so the crowd exists before the first character view needs
    // it.
    container.Bind<WalkingCrowd>().NonLazy();
    BindViewPool<CharacterView>(container);
    BindViewPool<IntentionIndicatorView>(container);
    container.Bind<IntentionIndicatorReserve>();
    // The id keeps this pool apart from other pools of `ProgressIndicatorView`.
    BindViewPoolWithId<ProgressIndicatorView>(container, CharacterProgressIndicatorController::PoolId);
    container.Bind<CharacterViewLifetimeRepository>().As<ICharacterViewLifetimeRepository>();
    BindManagedRepository<ICharacterModelRepository, CharacterModel>(container);
    // Also created eagerly, so that importing names does not wait for somebody to ask for the
    // importer.
    container.Bind<CharacterNamesDataImporter>().NonLazy();
    container.Bind<CharacterNamesDataPool>().As<ICharacterNamesDataPool>();
    container.Bind<CharacterProbe>().As<host::IProbe>();
}

}  // namespace homeroom
