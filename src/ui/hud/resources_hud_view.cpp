/*
 * Fills in the multiplier and the change text of a currency counter. A change fades in, holds and
 * fades out, and a new one replaces the running sequence, so the latest amount gets its full time.
 */
#include "ui/hud/resources_hud_view.h"

#include "core/formatting/number_formatter.h"
#include "platform/tween/targets.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

constexpr float FadeInSeconds = 0.5F;
constexpr float HoldSeconds = 2;
constexpr float FadeOutSeconds = 0.2F;

}  // namespace

ResourcesHudView::ResourcesHudView(const widgets::Item& owner, std::string_view name) : View(owner, name) {
    _flash.AddTo(Lifetime());
}

void ResourcesHudView::SetMultiplier(double multiplier) {
    Set("multiplier", multiplier > 1 ? LocalizationKeys::XTimes(multiplier) : "");
}

void ResourcesHudView::DeltaChange(double amount) {
    Set("gained", amount > 0);
    _change.SetText((amount > 0 ? "+" : "") + NumberFormatter::MinifyFormat(amount));
    // The steps take 0.5, 2 and 0.2 seconds, 2.7 in all.
    _flash.Set(tween::Sequence()
                   .Append(tween::FadeTo(_change, 1, FadeInSeconds))
                   .AppendInterval(HoldSeconds)
                   .Append(tween::FadeTo(_change, 0, FadeOutSeconds))
                   .ToDisposable());
}

}  // namespace homeroom
