#include "game/missions/statistics/school_tab/school_overview_tab_controller.h"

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
    const auto model = _modelFactory.Create(whileVisible);
    CellUpdates updates;
    for (const auto& [kind, classAverages] : model->AverageClassStatValueByStatKind) {
        if (!_statsUnlockedModel.UnlockedStats().Contains(kind)) continue;
        const bool isKnowledge = std::ranges::count(_statKindLists.KnowledgeStats(), kind) > 0;
        const auto& container = isKnowledge ? view.AverageKnowledgeStatsContainer : view.AverageStudentStatsContainer;
        const std::string tone = _tones.ToneOf(kind);
        const auto addCell = [&](OneValueViewType type, std::string_view label,
                                 const SchoolOverviewTabModel::Average& average) -> OneValueView& {
            auto& cell = _oneValuePools[type].Spawn(whileVisible, container);
            cell.SetLabel(label);
            cell.SetTone(tone);
            updates.emplace_back([&cell, average] { cell.SetValue(average.Value()); });
            return cell;
        };

        addCell(OneValueViewType::Bold, ToLabel(kind, _localizationService),
                model->AverageStudentStatByStatKind.at(kind))
            .SetIcon(_spriteService.GetStatIcon(kind));
        for (const auto& [classId, average] : classAverages) {
            addCell(OneValueViewType::Light, LocalizationKeys::GetClassName(classId), average);
        }
        if (isKnowledge) _emptyViewPool.Spawn(whileVisible, container);
    }
    KeepUpdated(std::move(updates), _panelTickerProvider, whileVisible);
}

}  // namespace homeroom
