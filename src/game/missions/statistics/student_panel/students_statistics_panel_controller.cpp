/*
 * Runs the panel that shows one student. The model's signal opens the panel, and opening it loads
 * the selected student: texts first, then a happiness row with a bonus and the knowledge rows. The
 * panel ticker refreshes the rows while the panel is visible. Subscriptions made in Initialize
 * last as long as the controller's disposer, while rows, updates and the watch on the student end
 * with the panel's visibility.
 */
#include "game/missions/statistics/student_panel/students_statistics_panel_controller.h"

#include "core/formatting/number_formatter.h"
#include "core/views/view_pool.h"
#include "game/characters/character/character_view_lifetime_repository.h"
#include "game/characters/stats/student_stat_model.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/characters/stats/student_stat_threshold_config.h"
#include "game/characters/students/student_data.h"
#include "game/characters/students/students_repository.h"
#include "game/missions/statistics/cells/cell_updates.h"
#include "game/missions/statistics/student_panel/students_statistics_model.h"
#include "game/missions/statistics/student_panel/students_statistics_panel_view.h"
#include "game/school_day/classes/class_entity.h"
#include "platform/text/format.h"
#include "ui/localization/localization_service.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {
namespace {

// The knowledge stats that get a row, in the order in which the rows are added.
constexpr std::array ListedKnowledge{StudentStatKind::Literature, StudentStatKind::Science, StudentStatKind::History,
                                     StudentStatKind::Art};

}  // namespace

void StudentsStatisticsPanelController::Initialize() {
    // Bound when the view is initialized and not in Load; otherwise each opening would add another
    // subscription and one click would step several times.
    const auto bind = [this](StudentsStatisticsPanelView& view) {
        view.Prev.OnClickAsObservable().Subscribe([this] { _model.ShowPrevious(); }).AddTo(_disposer);
        view.Next.OnClickAsObservable().Subscribe([this] { _model.ShowNext(); }).AddTo(_disposer);
    };
    // The panel opens only through the model, so a student has been selected by the time Load asks
    // for one.
    _model.ShowStudent().Subscribe([this] { _panel.Open(); }).AddTo(_disposer);
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
    _panel.OnOpened().Subscribe([this](StudentsStatisticsPanelView& view) { Load(view); }).AddTo(_disposer);
}

void StudentsStatisticsPanelController::Load(StudentsStatisticsPanelView& view) {
    const StudentEntity& student = _model.SelectedStudent();
    ShowTexts(student, view);

    constexpr auto happiness = StudentStatKind::Happiness;
    auto& happinessRow = AddRow(happiness, view.StatsContent);
    // The update captures the row by reference and the stat by value, so it does not depend on the
    // student reference of this call.
    CellUpdates updates{[this, &happinessRow, stat = student.StudentStat.GetStatByKind(happiness)] {
        happinessRow.SetValue(stat.Value());
        // The config gives a fraction and the view takes per cent: 0.15 is passed on as 15.
        happinessRow.SetBonusValue(_thresholdConfig.GetKnowledgeBonusForStatAtValue(happiness, stat.Value()) * 100);
    }};
    // These rows get no bonus, so the one that Setup hides stays hidden.
    for (const StudentStatKind kind : ListedKnowledge) {
        auto& row = AddRow(kind, view.KnowledgeContent);
        updates.emplace_back([&row, stat = student.StudentStat.GetStatByKind(kind)] { row.SetValue(stat.Value()); });
    }
    // Rows and updates share one lifecycle, so no update outlives the row it writes to.
    KeepUpdated(std::move(updates), _panelTickerProvider, _panel.VisibilityLifecycle());
    CloseWhenGone(student.EntityId);
}

void StudentsStatisticsPanelController::ShowTexts(const StudentEntity& student,
                                                  StudentsStatisticsPanelView& view) const {
    // A null class means there is no class line to set.
    if (const IClassEntity* schoolClass = _studentData.ClassPersistenceByStudentId(student.EntityId)) {
        view.SetClassText(text::Format(_localizationService.GetTranslation("StatisticsClassLine"), schoolClass->Id()));
    }
    view.SetStudentText(
        text::Format(_localizationService.GetTranslation("StatisticsStudentLine"), "\n", student.EntityId));

    const double bonus = student.StudentStat.GetTotalKnowledgeBonus();
    const std::string caption = _localizationService.GetTranslation("StatisticsTotalStudyBonus");
    // A bonus of 0.25 adds 25 and a per cent sign to the caption; a bonus of 0 leaves the caption
    // alone.
    view.SetStudyText(bonus == 0 ? caption : caption + ' ' + NumberFormatter::MinifyFormat(bonus * 100) + '%');
}

SingleStatView& StudentsStatisticsPanelController::AddRow(StudentStatKind kind, const widgets::Item& container) {
    auto& row = _viewPool.Spawn(_panel.VisibilityLifecycle(), container);
    // A stat without a lower threshold gets 0, so each value above 0 counts as above it.
    row.Setup(_spriteService.GetStatIcon(kind), ToLabel(kind, _localizationService),
              StudentStatThresholdConfig::StatLimit, _thresholdConfig.GetLowerThresholdForStatKind(kind).value_or(0));
    return row;
}

// Takes the id by value, since the filter compares it long after Load has returned.
void StudentsStatisticsPanelController::CloseWhenGone(Guid student) {
    _viewLifetimes.Ids()
        .ObserveRemove()
        .Where([student](const rx::CollectionEvent<Guid>& removed) { return removed.Value == student; })
        .Subscribe([this] { _panel.Close(); })
        .AddTo(_panel.VisibilityLifecycle());
}

}  // namespace homeroom
