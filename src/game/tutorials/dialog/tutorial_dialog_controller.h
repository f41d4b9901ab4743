/*
 * Ties the tutorial dialog's model to its view and to the open panels, behind an interface that
 * offers no more than hiding the dialog.
 */
#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IDisposer;
class IPanelManagementService;
class ITutorialDialogModel;
class TutorialDialogView;

class ITutorialDialogController {
public:
    virtual ~ITutorialDialogController() = default;

    /// Leaves the model as it is.
    virtual void Hide() = 0;
};

// Holds references and owns nothing, so the objects behind them must outlive the controller.
struct TutorialDialogControllerDeps {
    IDisposer& _disposer;
    ITutorialDialogModel& _model;
    TutorialDialogView& _view;
    IPanelManagementService& _panelManagementService;
};

class TutorialDialogController final : public ITutorialDialogController,
                                       public IInitializable,
                                       private TutorialDialogControllerDeps {
public:
    using Deps = TutorialDialogControllerDeps;
    explicit TutorialDialogController(Deps deps) : Deps(deps) {}

    // Makes the subscriptions; until it runs, the view doesn't follow the model.
    void Initialize() override;
    void Hide() override;

private:
    void FollowPanels();
};

}  // namespace homeroom
