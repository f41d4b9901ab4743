#pragma once

#include "game/areas/staff_panels/staff_card_view.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

/// One way of hiring a teacher.
class TeacherHiringView final : public widgets::View {
public:
    using View::View;

    ReactiveButton BuyButton{*this, "hireButton"};

    void SetBuyButtonText(std::string_view text) { BuyButton.Set("text", text); }
    void SetExtraText(std::string_view text) { Set("extra", text); }
    void SetHeaderText(std::string_view text) { Set("header", text); }
    void SetDescriptionText(std::string_view text) { Set("description", text); }
    void SetCharacterImage(std::string_view sprite) { Set("picture", sprite); }
};

/// A teacher in the list, or a free place.
class TeachersItemView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/TeacherItem.qml";
    /// The list shows this many places for the assigned teachers, taken or free.
    static constexpr int AssignedPlaces = 6;
    static constexpr int MadeAhead = AssignedPlaces;
    using View::View;

    StaffCardView StaffCard{*this, "staffCard"};
    ReactiveButton FireButton{*this, "fireButton"};

    void SetIsEmpty(bool isEmpty) { Set("empty", isEmpty); }
    /// Only an unassigned teacher has a fire button.
    void SetIsAssigned(bool isAssigned) { Set("assigned", isAssigned); }
};

class TeachersRoomPanelView final : public PanelView {
public:
    static constexpr std::string_view File = "areas/TeachersRoomPanel.qml";
    static constexpr int MadeAhead = 1;
    using PanelView::PanelView;

    TeacherHiringView NormalHiringView{*this, "normalHiring"};
    TeacherHiringView PremiumHiringView{*this, "premiumHiring"};
    widgets::ScrollView List{*this, "teachers"};
    widgets::Item AssignedContainer{*this, "assignedSection"};
    widgets::Item UnassignedContainer{*this, "unassignedSection"};

    void SetStaffCountText(std::string_view text) { Set("staffCount", text); }
};

}  // namespace homeroom
