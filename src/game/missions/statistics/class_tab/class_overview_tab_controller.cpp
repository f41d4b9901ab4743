/*
 * Fills the class page, and fills it again whenever another class is selected. Cells, rows,
 * polling and the rows still to be made all hang on `_shownClass`, so that one reset ends
 * everything that belongs to the class before. Each cell comes with an update that reads its stat
 * and writes it, and all updates of a class share one list.
 */
#include "game/missions/statistics/class_tab/class_overview_tab_controller.h"

#include "core/events/frame_spread.h"
#include "core/lifetime/disposer.h"
#include "core/views/view_pool.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/characters/names/character_names_data_pool.h"
#include "game/characters/stats/stats_unlocked_model.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/students/student_view_pool.h"
#include "game/missions/statistics/cells/figures.h"
#include "game/missions/statistics/cells/stat_cell_views.h"
#include "game/missions/statistics/cells/stat_tones.h"
#include "game/missions/statistics/class_tab/class_overview_tab_view.h"
#include "game/missions/statistics/class_tab/class_selection_model.h"
#include "ui/localization/localization_keys.h"

namespace homeroom {
namespace {

/// A row with its cells takes a few milliseconds to make.
constexpr int RowsAFrame = 1;

}  // namespace

void ClassOverviewTabController::InitializeTab(ClassOverviewTabView& view, IDisposer& whileVisible) {
    // The rows hang on `_shownClass` and not on `whileVisible`, so closing the panel has to reset
    // it here.
    OnDisposal(whileVisible, [this] { _shownClass.Reset(); });
    // With a single classroom there is nothing to step to, so the buttons show from two.
    _classroomCountModel.ClassroomCount()
        .Subscribe([&view](ClassroomCount count) { view.SetButtonsVisible(ToInt(count) > 1); })
        .AddTo(whileVisible);
    view.NextButton.OnClickAsObservable().Subscribe([this] { _classSelectionModel.SelectNext(); }).AddTo(whileVisible);
    view.PreviousButton.OnClickAsObservable()
        .Subscribe([this] { _classSelectionModel.SelectPrevious(); })
        .AddTo(whileVisible);
    // Asking for the selection is what first builds a class model, so this belongs in the opening
    // of the tab and not in the constructor.
    _classSelectionModel.SelectedClass()
        .Subscribe([this, &view](const ClassOverviewModel* model) { Show(*model, view); })
        .AddTo(whileVisible);
}

void ClassOverviewTabController::Show(const ClassOverviewModel& model, ClassOverviewTabView& view) {
    // Must come before anything is spawned, or the new cells would join those of the last class.
    _shownClass.Reset();
    view.SetClassName(LocalizationKeys::GetClassName(model.ClassId));
    auto updates = std::make_shared<CellUpdates>();
    AddAverages(model.AverageByStatKind, view.ClassAverageContainer, *updates);
    // Fills in the averages at once. The list is shared and not copied, so the rows added below
    // are polled too.
    KeepUpdated(updates, _panelTickerProvider, _shownClass);

    // A copy, since the rows are made after this method has returned and are looked up by index.
    std::vector<std::pair<Guid, StatsByKind>> students;
    for (const auto& [student, stats] : model.StatsByStudent) {
        students.emplace_back(student, stats);
    }
    const int count = static_cast<int>(students.size());
    const auto addRow = [this, students = std::move(students), updates, container = view.StudentsContainer](int index) {
        // Runs the new row's updates straight away; otherwise its cells would wait for the next
        // tick, up to a second.
        RunAdded(*updates, [&](CellUpdates& added) {
            AddStudent(students[index].first, students[index].second, container, added);
        });
    };
    // At one row a frame, 20 students take 20 frames. Changing the class midway drops the rows
    // that are left.
    SpreadOverFrames(_dispatcher, count, RowsAFrame, addRow, _shownClass);
}

void ClassOverviewTabController::AddAverages(const StatsByKind& averages, const widgets::Item& container,
                                             CellUpdates& updates) {
    for (const auto& [kind, average] : averages) {
        // Checked only while the page is being built, so a stat unlocked later appears the next
        // time the class is shown.
        if (!_statsUnlockedModel.UnlockedStats().Contains(kind)) continue;
        auto& cell = _oneValuePools[OneValueViewType::Vertical].Spawn(_shownClass, container);
        cell.SetLabel(ToInlineSprite(kind));
        cell.SetTone(_tones.ToneOf(kind));
        // Holds the cell by reference, so it must not run once `_shownClass` has been reset. An
        // average of 7.25 shows as 7.2, and 12.5 as 12.
        updates.emplace_back([&cell, stat = average] { cell.SetValue(StatRounding(stat.Value())); });
    }
}

void ClassOverviewTabController::AddStudent(Guid id, const StatsByKind& stats, const widgets::Item& container,
                                            CellUpdates& updates) {
    auto& row = _rowPool.Spawn(_shownClass, container);
    row.SetLabel(_names.NameById(id));
    row.SetPicture("model:" + StudentModelOf(_personalities.PersonalityById(id)));
    for (const auto& [kind, stat] : stats) {
        // The same test as for the averages, so that both have the same columns.
        if (!_statsUnlockedModel.UnlockedStats().Contains(kind)) continue;
        // Happiness alone gets the cell with a colour that follows its value.
        updates.push_back(kind == StudentStatKind::Happiness ? AddHappinessCell(stat, row.LayoutContent)
                                                             : AddKnowledgeCell(kind, stat, row.LayoutContent));
    }
}

// Only prepares the cell. The figure appears when the caller runs the returned update.
std::function<void()> ClassOverviewTabController::AddKnowledgeCell(StudentStatKind kind,
                                                                   const rx::ReadOnlyProperty<float>& stat,
                                                                   const widgets::Item& row) {
    auto& cell = _cellPool.Spawn(_shownClass, row);
    cell.SetTone(_tones.ToneOf(kind));
    return [&cell, stat] { cell.SetValue(StatRounding(stat.Value())); };
}

std::function<void()> ClassOverviewTabController::AddHappinessCell(const rx::ReadOnlyProperty<float>& stat,
                                                                   const widgets::Item& row) {
    auto& cell = _progressCellPool.Spawn(_shownClass, row);
    // Without a maximum the cell hides its bar, so this has to precede the first update.
    cell.SetMaxValue(StudentStatThresholdConfig::StatLimit);
    return [this, &cell, stat] {
        // Read once, so that the number and the colour stem from the same value.
        const float value = stat.Value();
        cell.SetValueAndColor(value,
                              _thresholdConfig.GetKnowledgeBonusColorForStatAtValue(StudentStatKind::Happiness, value));
    };
}

}  // namespace homeroom
