/*
 * Gives its controller a button to listen to, an anchor for an arrow and a switch for the prestige
 * notice.
 */
#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class SchoolOverviewButtonView final : public widgets::View {
public:
    static constexpr std::string_view File = "school_day/SchoolOverviewButton.qml";
    using View::View;

    ReactiveButton Button{*this, ""};
    widgets::Item ArrowPositionProvider{*this, ""};

    // The layout knows this flag as "canPrestige", so the name has to stay the same on both sides.
    void SetNotificationVisible(bool visible) { Set("canPrestige", visible); }
};

}  // namespace homeroom
