#include "game/missions/statistics/class_tab/class_overview_tab_controller.h"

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

void ClassOverviewTabController::InitializeTab(ClassOverviewTabView& view, IDisposer& whileVisible) {
    OnDisposal(whileVisible, [this] { _shownClass.Reset(); });
    _classroomCountModel.ClassroomCount()
        .Subscribe([&view](ClassroomCount count) { view.SetButtonsVisible(ToInt(count) > 1); })
        .AddTo(whileVisible);
    view.NextButton.OnClickAsObservable().Subscribe([this] { _classSelectionModel.SelectNext(); }).AddTo(whileVisible);
    view.PreviousButton.OnClickAsObservable()
        .Subscribe([this] { _classSelectionModel.SelectPrevious(); })
        .AddTo(whileVisible);
    _classSelectionModel.SelectedClass()
        .Subscribe([this, &view](const ClassOverviewModel* model) { Show(*model, view); })
        .AddTo(whileVisible);
}

void ClassOverviewTabController::Show(const ClassOverviewModel& model, ClassOverviewTabView& view) {
    _shownClass.Reset();
    view.SetClassName(LocalizationKeys::GetClassName(model.ClassId));
    CellUpdates updates;
    AddAverages(model.AverageByStatKind, view.ClassAverageContainer, updates);
    for (const auto& [student, stats] : model.StatsByStudent) {
        AddStudent(student, stats, view.StudentsContainer, updates);
    }
    KeepUpdated(std::move(updates), _panelTickerProvider, _shownClass);
}

void ClassOverviewTabController::AddAverages(const StatsByKind& averages, const widgets::Item& container,
                                             CellUpdates& updates) {
    for (const auto& [kind, average] : averages) {
        if (!_statsUnlockedModel.UnlockedStats().Contains(kind)) continue;
        auto& cell = _oneValuePools[OneValueViewType::Vertical].Spawn(_shownClass, container);
        cell.SetLabel(ToInlineSprite(kind));
        cell.SetTone(_tones.ToneOf(kind));
        updates.emplace_back([&cell, stat = average] { cell.SetValue(StatRounding(stat.Value())); });
    }
}

void ClassOverviewTabController::AddStudent(Guid id, const StatsByKind& stats, const widgets::Item& container,
                                            CellUpdates& updates) {
    auto& row = _rowPool.Spawn(_shownClass, container);
    row.SetLabel(_names.NameById(id));
    row.SetPicture("model:" + StudentModelOf(_personalities.PersonalityById(id)));
    for (const auto& [kind, stat] : stats) {
        if (!_statsUnlockedModel.UnlockedStats().Contains(kind)) continue;
        updates.push_back(kind == StudentStatKind::Happiness ? AddHappinessCell(stat, row.LayoutContent)
                                                             : AddKnowledgeCell(kind, stat, row.LayoutContent));
    }
}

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
    cell.SetMaxValue(StudentStatThresholdConfig::StatLimit);
    return [this, &cell, stat] {
        const float value = stat.Value();
        cell.SetValueAndColor(value,
                              _thresholdConfig.GetKnowledgeBonusColorForStatAtValue(StudentStatKind::Happiness, value));
    };
}

}  // namespace homeroom
