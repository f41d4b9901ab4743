/*
 * Turns the progress of an interaction timer into a ring over the character. The ring is borrowed
 * at the first value, updated by later ones and given back when the progress becomes empty.
 */
#include "game/characters/indicators/progress_indicator_controller.h"

#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view.h"
#include "ui/widgets/progress_indicator.h"

namespace homeroom {

CharacterProgressIndicatorController::CharacterProgressIndicatorController(Deps deps, ICharacterModel& model,
                                                                           const CharacterView& character,
                                                                           IDisposer& disposer)
    : _viewPool(deps._viewPools[PoolId]), _character(character), _loan(disposer) {
    model.TimerProgress()
        .Subscribe([this](std::optional<float> progress) { progress ? Show(*progress) : Hide(); })
        .AddTo(disposer);
}

void CharacterProgressIndicatorController::Show(float progress) {
    // Borrowed once for each run of the timer; later values only move the ring.
    if (!_view) {
        _view = &_viewPool.Spawn(_loan);
        _view->Follow(_character.Overhead()).AddTo(_loan);
    }
    _view->SetProgress(progress);
}

void CharacterProgressIndicatorController::Hide() {
    // Forgotten along with the loan, since the pool may lend the same ring to another character.
    // The next Show then spawns anew.
    _view = nullptr;
    _loan.Reset();
}

}  // namespace homeroom
