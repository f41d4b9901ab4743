/*
 * Fills the school tab with cells of averages while the tab is visible. InitializeTab makes a
 * model for this showing, picks the unlocked stats and adds them step by step over several frames;
 * AddStat spawns the cells of one stat. Each cell leaves an update in a shared list that the panel
 * ticker runs, so cells read their averages again instead of subscribing to them. Model, cells and
 * ticking all hang on the same disposer.
 */
#include "game/missions/statistics/school_tab/school_overview_tab_controller.h"

#include "core/events/frame_spread.h"
#include "core/views/view_pool.h"
#include "game/characters/stats/stats_unlocked_model.h"
#include "game/characters/stats/student_stat_kind_lists.h"
#include "game/characters/stats/student_stat_texts.h"
#include "game/missions/statistics/cells/cell_updates.h"
#include "game/missions/statistics/cells/stat_cell_views.h"
#include "game/missions/statistics/cells/stat_tones.h"
#include "game/missions/statistics/school_tab/school_overview_tab_model.h"
#include "game/missions/statistics/school_tab/school_overview_tab_view.h"
#include "ui/localization/localization_keys.h"
#include "ui/sprites/sprite_service.h"

namespace homeroom {

void SchoolOverviewTabController::InitializeTab(SchoolOverviewTabView& view, IDisposer& whileVisible) {
    std::shared_ptr<const SchoolOverviewTabModel> model = _modelFactory.Create(whileVisible);
    std::vector<StudentStatKind> kinds;
    // The choice of stats is made once: one that is unlocked later appears when the tab is next
    // initialized.
    for (const auto& [kind, classAverages] : model->AverageClassStatValueByStatKind) {
        if (_statsUnlockedModel.UnlockedStats().Contains(kind)) kinds.push_back(kind);
    }
    // Shared, because the ticker already runs the list while later frames still add to it.
    auto updates = std::make_shared<CellUpdates>();
    KeepUpdated(updates, _panelTickerProvider, whileVisible);
    // Must be read before the capture below moves kinds away and leaves it empty.
    const int count = static_cast<int>(kinds.size());
    // The lambda owns the model and the kinds, which outlive this call that way. The view and the
    // disposer are held by reference and must last until the final step.
    const auto addStat = [this, model = std::move(model), kinds = std::move(kinds), updates, &view,
                          &whileVisible](int index) {
        RunAdded(*updates, [&](CellUpdates& added) { AddStat(kinds[index], *model, view, added, whileVisible); });
    };
    SpreadOverFrames(_dispatcher, count, 1, addStat, whileVisible);
}

void SchoolOverviewTabController::AddStat(StudentStatKind kind, const SchoolOverviewTabModel& model,
                                          SchoolOverviewTabView& view, CellUpdates& updates, IDisposer& whileVisible) {
    // Both maps of the model are filled for the same kinds, so the lookups by kind succeed.
    const auto& classAverages = model.AverageClassStatValueByStatKind.at(kind);
    const bool isKnowledge = std::ranges::count(_statKindLists.KnowledgeStats(), kind) > 0;
    const auto& container = isKnowledge ? view.AverageKnowledgeStatsContainer : view.AverageStudentStatsContainer;
    const std::string tone = _tones.ToneOf(kind);
    const auto addCell = [&](OneValueViewType type, std::string_view label,
                             const SchoolOverviewTabModel::Average& average) -> OneValueView& {
        auto& cell = _oneValuePools[type].Spawn(whileVisible, container);
        cell.SetLabel(label);
        cell.SetTone(tone);
        // The update refers to the cell but holds its own average; it must not run after the cell
        // goes back to its pool.
        updates.emplace_back([&cell, average] { cell.SetValue(average.Value()); });
        return cell;
    };

    // The school's average comes first and is the only cell with an icon.
    addCell(OneValueViewType::Bold, ToLabel(kind, _localizationService), model.AverageStudentStatByStatKind.at(kind))
        .SetIcon(_spriteService.GetStatIcon(kind));
    for (const auto& [classId, average] : classAverages) {
        addCell(OneValueViewType::Light, LocalizationKeys::GetClassName(classId), average);
    }
    // With three classes a knowledge stat takes five views, 1 bold + 3 light + 1 empty, and
    // another stat four.
    if (isKnowledge) _emptyViewPool.Spawn(whileVisible, container);
}

}  // namespace homeroom
