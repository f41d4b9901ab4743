#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IMVPLogger;
class INativeInAppReviewService;
class IOpenPanelService;
class OutwardLinks;
class RateUsPanelView;

struct RateUsPanelControllerDeps {
    IDisposer& _disposer;
    IPanelControllerService<RateUsPanelView>& _panel;
    IOpenPanelService& _openPanelService;
    INativeInAppReviewService& _reviewService;
    OutwardLinks& _links;
    IMVPLogger& _logger;
};

/// Sends a pleased player to the store's rating, and any other to the request for feedback.
class RateUsPanelController final : public IInitializable, private RateUsPanelControllerDeps {
public:
    using Deps = RateUsPanelControllerDeps;
    explicit RateUsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void RequestReview();
    void AskForFeedback();
};

}  // namespace homeroom
