/*
 * Aims one currency's particles at its counter on the screen, then drives their progress in
 * unscaled time over the duration that the particle item itself states.
 */
#include "game/economy/feedback/currency_particle_system_view.h"

#include "platform/tween/tween.h"

namespace homeroom {

void CurrencyParticleSystemView::PlayFor(CurrencyType currencyType, const widgets::Item& counter) {
    // Any type other than Cash plays the gems.
    auto& [particles, flight] = currencyType == CurrencyType::Cash ? _coins : _gems;
    widgets::Item(particles, "target").SetScreenPosition(counter.ScreenPosition());
    flight.Reset();
    tween::Animate(float(particles.GetNumber("duration")),
                   [item = particles](float share) { item.Set("progress", share); })
        .SetEase(tween::Ease::Linear)
        .SetTiming(tween::Timing::Unscaled)
        .AddTo(flight);
}

}  // namespace homeroom
