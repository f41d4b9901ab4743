/*
 * Wraps the bubble's QML item, offering its button and the switch for its claim mark.
 */
#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class MissionsBubbleView final : public widgets::View {
public:
    static constexpr std::string_view File = "missions/MissionsBubble.qml";
    using View::View;

    ReactiveButton BubbleButton{*this, ""};

    void SetNotificationVisible(bool visible) { Set("canClaim", visible); }
};

}  // namespace homeroom
