/*
 * Draws times of day on a column whose height stands for 24 hours. Entries, the time indicator and
 * scrolling all go through the same conversion, which reads the column's height at the moment of
 * the call, so the layout has to be in place first.
 */
#include "game/school_day/schedules/schedule_panel_view.h"

#include <cmath>

#include "platform/text/dates.h"
#include "platform/text/strings.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

constexpr int HoursPerDay = 24;
/// The column begins this long before midnight, so that the first hour's label has room.
constexpr TimeSpan ScheduleOffset = TimeSpan::FromMinutes(30);

}  // namespace

void SchedulePanelEntryView::SetSlot(ScheduleSlot slot) {
    Set("slot", ToString(slot));
    _nameText.SetText(LocalizationKeys::GetNameForSchoolSchedule(slot));
}

SchedulePanelView::SchedulePanelView(widgets::Instance instance) : PanelView(std::move(instance)) {
    std::vector<std::string> hours;
    for (int hour = 0; hour < HoursPerDay; ++hour) {
        hours.push_back(text::ToShortTimeString(DateTime().AddHours(hour)));
    }
    Set("hourTexts", text::Join("|", hours));
}

void SchedulePanelView::AddScheduleEntry(SchedulePanelEntryView& entry, PeriodInterval interval) {
    entry.SetParent(_entryParent);
    entry.Set("height", SizeOf(interval.Out - interval.In));
    entry.Set("y", PositionOf(interval.In));
}

void SchedulePanelView::SetTime(TimeSpan timeOfDay) {
    _timeIndicator.Set("y", PositionOf(timeOfDay));
}

void SchedulePanelView::ScrollTo(TimeSpan timeOfDay) {
    // The position depends on the column's height, which may not be laid out yet when the panel
    // has just opened.
    LayOutNow();
    _list.ScrollTo(PositionOf(timeOfDay));
}

float SchedulePanelView::SizeOf(TimeSpan duration) const {
    return static_cast<float>(duration.TotalDays() * _entryParent.Size().y);
}

float SchedulePanelView::PositionOf(TimeSpan timeOfDay) const {
    // With a column 2400 high, 08:00 lands at 850; 23:45 comes to 2425 and wraps round to 25, in
    // the half hour above midnight.
    return std::fmod(SizeOf(timeOfDay + ScheduleOffset), _entryParent.Size().y);
}

}  // namespace homeroom
