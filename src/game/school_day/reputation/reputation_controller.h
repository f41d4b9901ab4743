#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IOpenPanelService;
class IPanelManagementService;
class IReputationModel;
class ITutorialPoolPersistence;
class ReputationHudView;

struct ReputationControllerDeps {
    IDisposer& _disposer;
    ReputationHudView& _view;
    IReputationModel& _reputationModel;
    ITutorialPoolPersistence& _tutorials;
    IPanelManagementService& _panels;
    IOpenPanelService& _openPanelService;
};

/// Shows the reputation in the HUD and, once this level has had an exam, the way back to its results.
class ReputationController final : public IInitializable, private ReputationControllerDeps {
public:
    using Deps = ReputationControllerDeps;
    explicit ReputationController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
