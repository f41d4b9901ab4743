/*
 * Declares the views of the staff tab: the tab itself, a candidate entry and the picture of a
 * swap. They pass values on as named properties and leave the decisions to the controllers. The
 * entry and the picture name a File and are spawned from pools.
 */
#pragma once

#include "game/areas/staff_panels/staff_card_view.h"
#include "ui/buttons/reactive_button.h"

namespace homeroom {

/// A classroom's teacher, or the list of those who could take over.
class UpgradableAreaStaffTabView final : public widgets::View {
public:
    using View::View;

    // Shared by the current teacher and the vacancy, so each has to overwrite what the other left.
    StaffCardView StaffView{*this, "currentTeacher"};
    ReactiveButton ReplaceButton{*this, "replaceButton"};
    ReactiveButton GoToTeachersRoomButton{*this, "teachersRoomButton"};
    widgets::ScrollView StaffContent{*this, "candidates"};

    void SetReplaceButtonText(std::string_view text) { ReplaceButton.Set("text", text); }
    void SetIsSelectingStaff(bool isSelecting) {
        Set("selecting", isSelecting);
        // Runs on opening and on closing, so a new list does not start where the last one was
        // left.
        StaffContent.ScrollTo(0);
    }
};

class StaffAssignmentItemView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/StaffCandidate.qml";
    using View::View;

    StaffCardView StaffCard{*this, "staffCard"};
    ReactiveButton ActionButton{*this, "assignButton"};

    void SetActionButtonText(std::string_view text) { ActionButton.Set("text", text); }
    void SetActionButtonSprite(std::string_view tone) { ActionButton.Set("tone", tone); }
};

/// The two teachers who are about to swap classrooms.
class StaffAssignmentReplaceView final : public widgets::View {
public:
    static constexpr std::string_view File = "areas/StaffSwap.qml";
    using View::View;

    // Gets the chosen candidate, while StaffIn gets the teacher who has the room now.
    StaffCardView StaffOut{*this, "staffOut"};
    StaffCardView StaffIn{*this, "staffIn"};
};

}  // namespace homeroom
