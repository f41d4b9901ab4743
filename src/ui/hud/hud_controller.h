#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class HudView;
class ICloudSaveSaver;
class IHudModel;
class IOpenPanelService;
class ITutorialPoolPersistence;

struct HudControllerDeps {
    IDisposer& _disposer;
    HudView& _view;
    IHudModel& _hudModel;
    IOpenPanelService& _openPanelService;
    ITutorialPoolPersistence& _tutorials;
    ICloudSaveSaver& _cloudSaveSaver;
};

/// Wires the HUD's own buttons, and moves its elements below and above the panels.
class HudController final : public IInitializable, private HudControllerDeps {
public:
    using Deps = HudControllerDeps;
    explicit HudController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
