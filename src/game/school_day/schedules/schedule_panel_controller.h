/*
 * Declares the controller behind the schedule panel. `Initialize` only subscribes; `Bind` then
 * runs for a view that has been initialized and `ScrollToNow` at each opening, so nothing touches
 * a view before the panel service hands one over.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "game/school_day/schedules/school_schedules_config.h"
#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IGameTimeProvider;
class IQuorvelSchedule;
class SchedulePanelEntryView;
class SchedulePanelView;
template <class TView>
class IViewPool;

struct SchedulePanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<SchedulePanelView>& _panel;
    IViewPool<SchedulePanelEntryView>& _entryPool;
    IGameTimeProvider& _gameTimeProvider;
    IQuorvelSchedule& _quorvelSchedule;
};

/// Shows the day's periods, and how far the day has come.
class SchedulePanelController final : public IInitializable, private SchedulePanelControllerDeps {
public:
    using Deps = SchedulePanelControllerDeps;
    explicit SchedulePanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void Bind(SchedulePanelView& view);
    void ShowEntries(SchedulePanelView& view, const PeriodSchedule& schedule);
    void ScrollToNow(SchedulePanelView& view);

    // Lasts for one schedule's entries and is reset for the next, whereas the subscriptions hang
    // on `_disposer`.
    CustomLifecycle _scheduleLifecycle{_disposer};
};

}  // namespace homeroom
