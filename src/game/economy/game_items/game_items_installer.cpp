/*
 * Registers the game item classes with the container, each under its interface, so that users ask
 * for the interface and never name the class. Nothing is built by hand here; the container puts
 * the objects together from these bindings.
 */
#include "game/economy/game_items/game_items_installer.h"

#include "game/economy/game_items/game_item_collection_model.h"
#include "game/economy/game_items/game_item_processor_facade.h"
#include "game/economy/game_items/game_item_visual_resources_provider.h"
#include "game/economy/game_items/teachers_game_item_processor.h"
#include "platform/di/container.h"

namespace homeroom {

void InstallGameItems(di::Container& container) {
    container.Bind<GameItemCollectionModel>().As<IGameItemCollectionModel>();
    container.Bind<GameItemProcessorFacade>().As<IGameItemProcessorFacade>();
    container.Bind<TeachersGameItemProcessor>().As<ITeachersGameItemProcessor>();
    container.Bind<GameItemVisualResourcesProvider>().As<IGameItemVisualResourcesProvider>();
}

}  // namespace homeroom
