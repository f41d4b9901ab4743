/*
 * Each step makes its one change in Start and then calls Complete without waiting for anything, so
 * it leaves nothing for the disposer to end.
 */
#include "game/tutorials/steps/game_state_steps.h"

#include "app/application/pause_service.h"
#include "game/areas/upgrades/upgradeable_area_item_data.h"
#include "game/areas/upgrades/upgradeable_areas_persistence.h"
#include "game/economy/currency/cash_persistence.h"
#include "game/school_day/clock/game_time_model.h"
#include "ui/input/game_input_controller.h"

namespace homeroom {

void SetGameTimeScaleTutorialStep::Start(IDisposer&) {
    _gameTime.SetGameTimeScale(_scale);
    Complete();
}

void TogglePauseTutorialStep::Start(IDisposer&) {
    _shouldPause ? _pauseService.Pause() : _pauseService.Unpause();
    Complete();
}

void ToggleInputBlockingTutorialStep::Start(IDisposer&) {
    // The flag is turned round: a step made with true switches input off.
    _gameInput.SetIsUserInputEnabled(!_blockInput);
    Complete();
}

void GiveCashTutorialStep::Start(IDisposer&) {
    _cash.AddCash(_amount);
    Complete();
}

void GiveCashForNextUpgradeTutorialStep::Start(IDisposer&) {
    auto& area = _areas.UpgradeableAreaPersistenceById(_item.AreaId);
    const int level = area.UpgradeableAreaItemPersistenceById(_item).CurrentLevel().Value();
    // Costs are looked up by the level to be reached: at level 3 of 5 the price of level 4 is
    // given, at level 5 nothing. What the player already holds is not deducted.
    if (level < _itemData.GetMaxLevel(_item)) _cash.AddCash(_itemData.GetCost(_item, level + 1));
    Complete();
}

}  // namespace homeroom
