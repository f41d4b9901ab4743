#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// The HUD's bubble for the boosts together. Like the bundles, it is not shown anywhere.
class BoostsBubbleView final : public widgets::View {
public:
    static constexpr std::string_view File = "economy/BoostsBubble.qml";
    using View::View;

    ReactiveButton BubbleButton{*this, "boostsButton"};

    /// Above 1, the bubble is active and shows its timer.
    void SetMultiplierText(double multiplier);
    void SetTimerText(std::string_view text) { Set("timerText", text); }
    void SetOnlyInfinityBoostActive(bool endless) { Set("endless", endless); }
};

}  // namespace homeroom
