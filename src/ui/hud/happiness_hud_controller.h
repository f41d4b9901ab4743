/*
 * Declares the controller that joins the gauge's view to the student stores. The tooltip's timer
 * has a lifetime of its own, which can end while the other subscriptions go on.
 */
#pragma once

#include "core/lifetime/custom_lifecycle.h"
#include "platform/di/deps.h"

namespace homeroom {

class HappinessHudView;
class IPanelTickerProvider;
class IStudentPersistenceRepository;
struct StudentStatThresholdConfig;

struct HappinessHudControllerDeps {
    IDisposer& _disposer;
    HappinessHudView& _view;
    IStudentPersistenceRepository& _stores;
    const StudentStatThresholdConfig& _thresholdConfig;
    IPanelTickerProvider& _panelTickerProvider;
};

/// Shows the students' average happiness, and on a tap what it does to their learning.
class HappinessHudController final : public IInitializable, private HappinessHudControllerDeps {
public:
    using Deps = HappinessHudControllerDeps;
    explicit HappinessHudController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void ShowAverage();
    void Show(float happiness);
    void ToggleTooltip();

    // Can use the disposer here because the private base that holds it is initialised before the
    // members.
    CustomLifecycle _tooltipLifecycle{_disposer};
};

}  // namespace homeroom
