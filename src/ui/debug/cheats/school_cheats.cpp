/*
 * Adds shortcuts for exams, construction, prestige and hiring, plus an editor for the stats of new
 * staff. The stat fields edit a map of modifiers, which CreateNewStaff later applies to each
 * teacher it creates.
 */
#include "ui/debug/cheats/school_cheats.h"

#include "game/areas/construction/constructable_area_model.h"
#include "game/characters/indicators/student_stat_indicator.h"
#include "game/characters/staff/staff_hiring_model.h"
#include "game/characters/staff/staff_persistence.h"
#include "game/school_day/exams/exams_frequency_model.h"
#include "game/school_day/progress/progress_model.h"

namespace homeroom {
namespace {

using enum StudentStatKind;

// The fields appear in this order, and a kind that is not listed gets no modifier on new staff.
constexpr std::array NewStaffStats{Happiness, Literature, Science, Math, Music, History, Art};
constexpr int NewStaffVisualVariant = 2;
constexpr NumberRange DayOffsetRange{-1000, 1000};

}  // namespace

void QuickDebugCheatsContainer::AddOptions(CheatOptions& options) {
    const auto& singleStats = StudentStatIndicatorController::ShowSingleStats();
    const auto dayOffset = _hiring.CheatDayOffset();
    options.Category("QuickDebug");
    options.Switch(
        "ShowSingleStats", [singleStats] { return singleStats.Value(); },
        [singleStats](bool show) { singleStats.SetValue(show); });
    options.Button("TriggerExams", [this] { _exams.CheatPerformExams(); });
    options.Button("FinishConstruction", [this] { FinishConstruction(); });
    options.Button("PrestigeUp", [this] { _progress.CheatIncreasePrestige(); });
    options.Button("ResetDailyHires", [this] { _hiring.ResetDailyHires(); });
    options.Number(
        "CheatDayOffset", [dayOffset] { return dayOffset.Value(); },
        [dayOffset](double days) { dayOffset.SetValue(static_cast<int>(days)); }, DayOffsetRange);
    for (const StudentStatKind kind : NewStaffStats) {
        // Indexing adds the entry, so every listed kind is in the map before CreateNewStaff loops
        // over it.
        options.Field("newStaff" + ToString(kind), _newStaffModifiers[kind], {.Min = 0});
    }
    options.Button("CreateNewStaff", [this] { CreateNewStaff(); });
}

void QuickDebugCheatsContainer::CreateNewStaff() {
    // Each press makes a new identifier and so another teacher, who starts without an area.
    IStaffPersistence& teacher = _staff.Create(Guid::NewGuid(), AreaGlossary::None, NewStaffVisualVariant);
    for (const auto& [kind, modifier] : _newStaffModifiers) {
        teacher.SetStatModifier(kind, modifier);
    }
}

void QuickDebugCheatsContainer::FinishConstruction() {
    // Loops over a snapshot, because finishing a construction may change the collection it came
    // from.
    for (const auto& construction : _constructions.Elements().Snapshot()) {
        construction->SkipConstructionEntirely();
    }
}

}  // namespace homeroom
