/*
 * Compares the bubbles with the characters at every update and adds one bubble while there are too
 * few.
 */
#include "game/characters/indicators/intention_indicator_reserve.h"

#include "core/events/dispatcher.h"
#include "core/views/view_pool.h"
#include "game/characters/character/character_model.h"
#include "game/characters/indicators/intention_indicator_view.h"

namespace homeroom {

void IntentionIndicatorReserve::Initialize() {
    _dispatcher.EveryUpdate()
        .Subscribe([this] {
            // Resize counts only the inactive ones: with 5 in all, 2 of them inactive, and 6
            // characters, Resize(3) makes one more.
            if (_pool.NumTotal() < _characters.Elements().Count()) _pool.Resize(_pool.NumInactive() + 1);
        })
        .AddTo(_disposer);
}

}  // namespace homeroom
