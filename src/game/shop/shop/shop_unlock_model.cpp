/*
 * Derives two flags about the shop from the progress of the introduction and of the staff
 * tutorial.
 */
#include "game/shop/shop/shop_unlock_model.h"

#include "game/tutorials/engine/tutorial_state.h"
#include "game/tutorials/introduction/introduction_tutorial_collection.h"

namespace homeroom {

void ShopUnlockModel::Initialize() {
    // Yields nothing until both sources have a value, so the second flag starts unset, not false.
    const auto isAvailable = rx::CombineLatest(_isUnlocked, _staffTutorial->State().IsInProgress())
                                 .Select([](bool isUnlocked, bool isUnderWay) { return isUnlocked && !isUnderWay; });
    _isUnlocked.Follow(_introductionTutorials->IsCompleted()).AddTo(_disposer);
    _isUnlockedAndAvailable.Follow(isAvailable).AddTo(_disposer);
}

}  // namespace homeroom
