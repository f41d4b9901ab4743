/*
 * Declares the controller of the school tab. Its one public method is called with a view and a
 * disposer that marks how long the view is visible; the controller itself keeps no state between
 * calls.
 */
#pragma once

#include "game/characters/stats/student_stat_kind.h"
#include "game/missions/statistics/cells/cell_updates.h"
#include "platform/di/deps.h"

namespace homeroom {

class EmptyView;
class IDispatcher;
class ILocalizationService;
class IPanelTickerProvider;
class ISpriteService;
class IStatsUnlockedModel;
class IStudentStatKindLists;
class OneValueView;
class SchoolOverviewTabModel;
class SchoolOverviewTabView;
class StatTones;
template <class TView>
class IViewPool;

struct SchoolOverviewTabControllerDeps {
    IDispatcher& _dispatcher;
    // The disposer passed in bounds how long the new model's averages follow the stats.
    di::Factory<SchoolOverviewTabModel, IDisposer&> _modelFactory;
    IStudentStatKindLists& _statKindLists;
    IStatsUnlockedModel& _statsUnlockedModel;
    IPanelTickerProvider& _panelTickerProvider;
    // Keyed by OneValueViewType; this controller draws on the Bold and Light pools.
    di::Keyed<IViewPool<OneValueView>> _oneValuePools;
    IViewPool<EmptyView>& _emptyViewPool;
    ILocalizationService& _localizationService;
    ISpriteService& _spriteService;
    StatTones& _tones;
};

/// Shows, for every unlocked stat, the school's average and each class's: one stat a frame.
class SchoolOverviewTabController final : private SchoolOverviewTabControllerDeps {
public:
    using Deps = SchoolOverviewTabControllerDeps;
    explicit SchoolOverviewTabController(Deps deps) : Deps(deps) {}

    // Call it once per showing, with that showing's disposer: each call spawns a full set of
    // cells.
    void InitializeTab(SchoolOverviewTabView& view, IDisposer& whileVisible);

private:
    // Spawns one stat's cells and appends their updates to the list given.
    void AddStat(StudentStatKind kind, const SchoolOverviewTabModel& model, SchoolOverviewTabView& view,
                 CellUpdates& updates, IDisposer& whileVisible);
};

}  // namespace homeroom
