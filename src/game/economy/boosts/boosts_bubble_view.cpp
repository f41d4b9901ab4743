/*
 * Hands the combined multiplier to the bubble's widget; exactly 1 leaves the bubble inactive.
 */
#include "game/economy/boosts/boosts_bubble_view.h"

#include "ui/localization/localization_keys.h"

namespace homeroom {

void BoostsBubbleView::SetMultiplierText(double multiplier) {
    Set("multiplierText", LocalizationKeys::TimesX(multiplier));
    Set("active", multiplier > 1);
}

}  // namespace homeroom
