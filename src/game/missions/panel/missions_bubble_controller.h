#pragma once

#include "platform/di/deps.h"

namespace homeroom {

class IMissionBundlePool;
class IMissionsUnlockModel;
class IOpenPanelService;
class MissionsBubbleView;

struct MissionsBubbleControllerDeps {
    IDisposer& _disposer;
    MissionsBubbleView& _view;
    IOpenPanelService& _openPanelService;
    IMissionsUnlockModel& _unlockModel;
    IMissionBundlePool& _bundlePool;
};

/// The HUD's way to the missions, marked while a reward is waiting.
class MissionsBubbleController final : public IInitializable, private MissionsBubbleControllerDeps {
public:
    using Deps = MissionsBubbleControllerDeps;
    explicit MissionsBubbleController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
