/*
 * Translates typed calls into properties and calls on the items of a QML card. Name, stats and
 * flags go to the card itself, the button's text to the button, and sprite and animation to the
 * nested figure. The quoted names must match those in the QML file.
 */
#pragma once

#include "platform/widgets/view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// The card of a janitor, or of a cook.
class StaffJanitorCardView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/FacilityStaffCard.qml";
    using View::View;

    ReactiveButton ActionButton{*this, "actionButton"};

    void SetStaffName(std::string_view text) { Set("name", text); }
    void SetStaffStats(std::string_view text) { Set("stats", text); }
    void SetIsPremium(bool isPremium) { Set("premium", isPremium); }
    void SetNoStaffAssigned(bool isVacant) { Set("vacant", isVacant); }
    void SetActionButtonText(std::string_view text) { ActionButton.Set("text", text); }

    void SetFigure(std::string_view sprite) { _figure.Set("figure", sprite); }
    void AnimationTriggerBecomeBored() { _figure.Call("becomeBored"); }

private:
    widgets::Item _figure{*this, "figure"};
};

}  // namespace homeroom
