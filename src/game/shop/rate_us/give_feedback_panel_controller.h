/*
 * Declares the controller behind the feedback panel, which works through a panel service and the
 * outward links.
 */
#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class GiveFeedbackPanelView;
class OutwardLinks;

struct GiveFeedbackPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<GiveFeedbackPanelView>& _panel;
    OutwardLinks& _links;
};

/// Offers to start a mail to us.
class GiveFeedbackPanelController final : public IInitializable, private GiveFeedbackPanelControllerDeps {
public:
    using Deps = GiveFeedbackPanelControllerDeps;
    explicit GiveFeedbackPanelController(Deps deps) : Deps(deps) {}

    // Sets up the button subscriptions, whose callbacks use this object and are held by the
    // disposer.
    void Initialize() override;

private:
    void WriteFeedback();
};

}  // namespace homeroom
