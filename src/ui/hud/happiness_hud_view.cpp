/*
 * Formats the bonus text and drives a tooltip that grows and shrinks by scale. Both animations
 * share one serial slot, so a new one takes the place of the one in flight.
 */
#include "ui/hud/happiness_hud_view.h"

#include "extensions/string_extensions.h"
#include "platform/text/format.h"
#include "platform/tween/targets.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

constexpr float BonusEnlargement = 15;
constexpr float TooltipSeconds = 0.3F;

tween::Tween ScaleTooltip(const widgets::Item& tooltip, float scale) {
    return tween::ScaleTo(tooltip, scale, TooltipSeconds).SetEase(tween::Ease::InOutQuad);
}

}  // namespace

HappinessHudView::HappinessHudView(widgets::Instance instance) : View(instance) {
    _tooltipTween.AddTo(Lifetime());
    // Starting at scale 0 gives the first showing something to grow from.
    _tooltip.SetScale(0);
    _tooltip.SetVisible(false);
}

void HappinessHudView::SetBonusText(float bonus) {
    // A bonus of 0.25 is shown as 25, followed by the percent sign.
    const std::string percentage = text::Format(text::CurrentCulture(), "{0}%", bonus * 100);
    _happinessText.SetText(AddResize(percentage, BonusEnlargement) + '\n' + ScriptLocalization::StudyBonus());
}

void HappinessHudView::ShowTooltip() {
    const auto show = [tooltip = _tooltip] { tooltip.SetVisible(true); };
    _tooltipTween.Set(ScaleTooltip(_tooltip, 1).OnStart(show).ToDisposable(true));
}

void HappinessHudView::HideTooltip() {
    // The item is hidden only when the shrink completes, so the closing stays visible.
    const auto hide = [tooltip = _tooltip] { tooltip.SetVisible(false); };
    _tooltipTween.Set(ScaleTooltip(_tooltip, 0).OnComplete(hide).ToDisposable(true));
}

}  // namespace homeroom
