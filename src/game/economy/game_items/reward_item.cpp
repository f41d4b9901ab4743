/*
 * Sorts the item types into those owned once and those that can be had repeatedly.
 */
#include "game/economy/game_items/reward_item.h"

#include "platform/base/errors.h"

namespace homeroom {

bool IsConsumable(GameItemType gameItemType) {
    switch (gameItemType) {
        case GameItemType::NoAds:
        case GameItemType::IdleTimeExtension:
        case GameItemType::PermanentIncomeBoost: return false;
        case GameItemType::Gems:
        case GameItemType::InstantCash:
        case GameItemType::Teachers:
        case GameItemType::Cash: return true;
    }
    // Reached only by a number outside the enum, for instance one cast from data. Without a
    // default case, compilers can warn when a new type is not sorted above.
    throw ArgumentOutOfRangeException("gameItemType");
}

}  // namespace homeroom
