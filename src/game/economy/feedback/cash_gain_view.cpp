/*
 * Fills in the texts of an income or damage pop-up and plays its animation: fade in while rising,
 * hold, fade out. Both amount setters pass the boost factor on to the multiplier, so no factor is
 * left over from an earlier use.
 */
#include "game/economy/feedback/cash_gain_view.h"

#include "core/formatting/number_formatter.h"
#include "extensions/string_extensions.h"
#include "platform/text/format.h"
#include "platform/tween/targets.h"
#include "ui/localization/localization_keys.h"
#include "ui/style/colors.h"

namespace homeroom {
namespace {

constexpr float FadeInSeconds = 0.5F;
constexpr float RiseSeconds = 1.5F;
constexpr float RiseDistance = 40;
constexpr float HoldSeconds = 0.3F;
constexpr float FadeOutSeconds = 0.3F;

}  // namespace

void CashGainView::SetCash(double cash, double boostFactorValue) {
    _cashText.SetText(LocalizationKeys::Cash(cash));
    SetMultiplier(boostFactorValue);
}

void CashGainView::SetDamage(double damage, double boostFactorValue) {
    _cashText.SetText(Colorize("-" + NumberFormatter::MinifyFormat(damage), LVTColors::RedSemi));
    SetMultiplier(boostFactorValue);
}

void CashGainView::SetMultiplier(double multiplier) {
    _multiplierText.SetVisible(multiplier > 1);
    // "x1.5" in every language.
    _multiplierText.SetText(text::Format("x{0}", multiplier));
}

void CashGainView::CreateCashPopUpAnimation(std::function<void()> onComplete) {
    _animation.Reset();
    // The rise goes to a fixed offset, not by a distance, so a replay has to start from zero
    // again.
    _cashTransform.SetOffset({});
    // The joined rise outlasts the fade-in, so the run takes 1.5 + 0.3 + 0.3 = 2.1 seconds.
    tween::Sequence()
        .Append(tween::FadeTo(*this, 1, FadeInSeconds).SetEase(tween::Ease::OutExpo))
        .Join(tween::MoveYTo(_cashTransform, -RiseDistance, RiseSeconds).SetEase(tween::Ease::OutExpo))
        .AppendInterval(HoldSeconds)
        .Append(tween::FadeTo(*this, 0, FadeOutSeconds))
        .OnComplete(std::move(onComplete))
        .AddTo(_animation);
}

}  // namespace homeroom
