/*
 * Binds the bonus tree behind its interface, together with an initializer that is created eagerly
 * to fill it.
 */
#include "game/characters/bonus_tree/bonus_tree_installer.h"

#include "game/characters/bonus_tree/bonus_tree.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallBonusTree(di::Container& container) {
    container.Bind<BonusTreeInitializer>().NonLazy();
    container.Bind<BonusTree>().As<IBonusTree>();
}

}  // namespace homeroom
