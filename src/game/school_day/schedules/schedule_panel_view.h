/*
 * Declares the schedule's column and the entries that are placed in it. An entry sets just its
 * slot and name; the panel gives it a parent, a height and a place.
 */
#pragma once

#include "game/school_day/schedules/schedule_slot.h"
#include "ui/panels/panel_view.h"

namespace homeroom {

class SchedulePanelEntryView final : public widgets::View {
public:
    static constexpr std::string_view File = "school_day/ScheduleEntry.qml";
    using View::View;

    void SetSlot(ScheduleSlot slot);

private:
    widgets::Text _nameText{*this, "nameText"};
};

/// A whole day as one column.
class SchedulePanelView final : public PanelView {
public:
    static constexpr std::string_view File = "school_day/SchedulePanel.qml";
    static constexpr int MadeAhead = 1;
    explicit SchedulePanelView(widgets::Instance instance);

    void AddScheduleEntry(SchedulePanelEntryView& entry, PeriodInterval interval);
    void SetTime(TimeSpan timeOfDay);
    void ScrollTo(TimeSpan timeOfDay);

private:
    float SizeOf(TimeSpan duration) const;
    // Counts from the top of the column, half an hour before midnight, so midnight itself is not
    // at zero.
    float PositionOf(TimeSpan timeOfDay) const;

    widgets::ScrollView _list{*this, "list"};
    widgets::Item _entryParent{*this, "entryParent"};
    widgets::Item _timeIndicator{*this, "timeIndicator"};
};

}  // namespace homeroom
