/*
 * Declares the controller of the class page. `InitializeTab` subscribes to the selection, `Show`
 * rebuilds the page for each class that comes, and the `Add` methods make its cells and collect
 * their updates. They all spawn into `_shownClass`, so they may run only between two resets of it.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/missions/statistics/cells/cell_updates.h"
#include "game/missions/statistics/class_tab/class_overview_model.h"
#include "platform/di/deps.h"
#include "platform/widgets/item.h"

namespace homeroom {

class ClassOverviewTabView;
class IDispatcher;
class ICharacterNamesDataPool;
class ICharacterPersonalityCollection;
class IClassSelectionModel;
class IClassroomCountModel;
class IPanelTickerProvider;
class IStatsUnlockedModel;
class OneValueView;
class StatCellValueProgressView;
class StatCellValueView;
class StatTones;
class StudentStatLayoutView;
struct StudentStatThresholdConfig;
template <class TView>
class IViewPool;

struct ClassOverviewTabControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IViewPool<StudentStatLayoutView>& _rowPool;
    IViewPool<StatCellValueView>& _cellPool;
    IViewPool<StatCellValueProgressView>& _progressCellPool;
    // One pool for each `OneValueViewType`; the averages take theirs from `Vertical`.
    di::Keyed<IViewPool<OneValueView>> _oneValuePools;
    ICharacterNamesDataPool& _names;
    ICharacterPersonalityCollection& _personalities;
    IPanelTickerProvider& _panelTickerProvider;
    IClassSelectionModel& _classSelectionModel;
    IClassroomCountModel& _classroomCountModel;
    IStatsUnlockedModel& _statsUnlockedModel;
    const StudentStatThresholdConfig& _thresholdConfig;
    StatTones& _tones;
};

/// Shows the selected class as a table: its averages, and a row for each student, a few rows a frame.
class ClassOverviewTabController final : private ClassOverviewTabControllerDeps {
public:
    using Deps = ClassOverviewTabControllerDeps;
    explicit ClassOverviewTabController(Deps deps) : Deps(deps) {}

    // To be called once at each opening. The view has to last as long as `whileVisible`, since the
    // subscriptions keep a reference to it.
    void InitializeTab(ClassOverviewTabView& view, IDisposer& whileVisible);

private:
    void Show(const ClassOverviewModel& model, ClassOverviewTabView& view);
    void AddAverages(const StatsByKind& averages, const widgets::Item& container, CellUpdates& updates);
    // Appends to `updates` without running them, which is left to the caller.
    void AddStudent(Guid id, const StatsByKind& stats, const widgets::Item& container, CellUpdates& updates);
    // Returns the cell's update, which the caller must put on the list, or the figure is never
    // written.
    std::function<void()> AddKnowledgeCell(StudentStatKind kind, const rx::ReadOnlyProperty<float>& stat,
                                           const widgets::Item& row);
    std::function<void()> AddHappinessCell(const rx::ReadOnlyProperty<float>& stat, const widgets::Item& row);

    // Shorter than `whileVisible`, as it is reset at each change of class. `_disposer` sits in a
    // base class and is therefore ready before this member.
    CustomLifecycle _shownClass{_disposer};
};

}  // namespace homeroom
