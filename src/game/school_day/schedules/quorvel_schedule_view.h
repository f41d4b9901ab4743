/*
 * Wraps a QML widget's named elements in typed members, so that callers pass a time, a text or a
 * flag and need not know the element names.
 */
#pragma once

#include "platform/text/dates.h"
#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// The HUD's clock and period.
class QuorvelScheduleView final : public widgets::View {
public:
    static constexpr std::string_view File = "school_day/ScheduleWidget.qml";
    using View::View;

    ReactiveButton OpenSchedulePanelButton{*this, ""};

    void SetTime(DateTime time) { _clockText.SetText(text::ToShortTimeString(time)); }
    void SetCurrentPeriod(std::string_view text) { _periodText.SetText(text); }
    // Sets a property on the widget itself and leaves both texts as they are.
    void SetScheduleVisible(bool visible) { Set("showsPeriod", visible); }

private:
    widgets::Text _clockText{*this, "clockText"};
    widgets::Text _periodText{*this, "periodText"};
};

}  // namespace homeroom
