/*
 * Animates the card's ad progress, filling the bar while the text counts up to the latest ad.
 */
#include "game/shop/consecutive_ads/consecutive_ad_view.h"

#include <cmath>

#include "platform/tween/tween.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

constexpr float FillSeconds = 0.7F;
constexpr float CountSeconds = 0.5F;

}  // namespace

ConsecutiveAdView::ConsecutiveAdView(widgets::Instance instance) : View(std::move(instance)) {
    // The tween callbacks capture the view, so they must end with it.
    _animation.AddTo(Lifetime());
}

void ConsecutiveAdView::SetAdProgress(int adsWatched, int adGoal, float progress) {
    const auto fill = [this](float share) { _progressBar.SetValue(share); };
    const auto count = [this, adGoal](double watched) {
        _progressText.SetText(LocalizationKeys::XOutOfY(std::trunc(watched), adGoal));
    };
    // A new animation replaces one still running. The bar moves on from where it stands and stops
    // at full; the text, going from 2 to 3, shows 2 until the end because of the truncation.
    _animation.Set(tween::Sequence()
                       .Append(tween::FromTo(_progressBar.Value(), std::min(progress, 1.0F), FillSeconds, fill))
                       .Join(tween::FromTo(std::max(adsWatched - 1.0, 0.0), adsWatched, CountSeconds, count))
                       .ToDisposable());
}

}  // namespace homeroom
