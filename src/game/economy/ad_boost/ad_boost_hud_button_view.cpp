/*
 * Draws attention to the HUD button with a shine and a looping hop. Turning prominence on starts
 * the shine alone, while turning it off ends both.
 */
#include "game/economy/ad_boost/ad_boost_hud_button_view.h"

#include "platform/tween/targets.h"

namespace homeroom {
namespace {

constexpr float PauseBeforeJump = 5;
// The loop joins both pauses, so 15 lie between two hops but 5 before the first.
constexpr float PauseAfterJump = 10;

}  // namespace

void AdBoostHudButtonView::SetAdBoostProminent(bool prominent) {
    Set("prominent", prominent);
    _highlighter.TurnShinnyOn(prominent);
    if (prominent) return;
    _jumping.Reset();
    // A loop stopped in mid-hop would otherwise leave the button off its place.
    _jumper.SetOffset({});
}

void AdBoostHudButtonView::AnimateAdBoost() {
    const auto jump =
        tween::PunchPosition(_jumper, Vector2(0, -GetNumber("jumpHeight")), float(GetNumber("jumpDuration")),
                             int(GetNumber("jumpVibrato")), float(GetNumber("jumpElasticity")));
    // Ends an earlier loop, so that two do not move the same item.
    _jumping.Reset();
    tween::Sequence()
        .AppendInterval(PauseBeforeJump)
        .Append(jump)
        .AppendInterval(PauseAfterJump)
        .SetLoops(tween::Forever)
        .AddTo(_jumping);
}

}  // namespace homeroom
