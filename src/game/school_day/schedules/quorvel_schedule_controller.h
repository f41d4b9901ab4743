/*
 * Declares a controller that takes its collaborators as one struct of references and inherits that
 * struct privately, so that its methods use them like members of their own. It owns none of them,
 * so each has to outlive it.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class IDailyCycleModel;
class IGameTimeProvider;
class IOpenPanelService;
class IQuorvelSchedule;
class QuorvelScheduleView;

struct QuorvelScheduleControllerDeps {
    IDisposer& _disposer;
    QuorvelScheduleView& _view;
    IGameTimeProvider& _gameTimeProvider;
    IQuorvelSchedule& _quorvelSchedule;
    IDailyCycleModel& _dailyCycleModel;
    IOpenPanelService& _openPanelService;
};

/// Keeps the HUD's clock going, names the running period and greets each new day.
class QuorvelScheduleController final : public IInitializable, private QuorvelScheduleControllerDeps {
public:
    using Deps = QuorvelScheduleControllerDeps;
    explicit QuorvelScheduleController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void ShowPeriod();
    void GreetNewDay();

    // Bases are built before members, so `_disposer` is already bound here.
    CustomLifecycle _newDayLifecycle{_disposer};
};

}  // namespace homeroom
