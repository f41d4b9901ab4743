/*
 * Shows the reputation as text in the HUD, and offers a button whose visibility is set from
 * outside.
 */
#pragma once

#include "game/school_day/reputation/reputation_text.h"
#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

class ReputationHudView final : public widgets::View {
public:
    static constexpr std::string_view File = "school_day/ReputationWidget.qml";
    using View::View;

    ReactiveButton ExamsButton{*this, "examsButton"};

    // Only the text is rounded, with halves going to the even digit: 12.25 is shown as 12.2.
    void SetReputation(double reputation) { _reputationText.SetText(FormatTenths(reputation)); }
    void SetExamsButtonVisible(bool visible) { Set("showsExamsButton", visible); }

private:
    widgets::Text _reputationText{*this, ""};
};

}  // namespace homeroom
