#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IPrestigeModel;
class ITutorialPoolPersistence;
class SchoolOverviewButtonView;
class SchoolOverviewPanelView;

struct SchoolOverviewHudButtonControllerDeps {
    IDisposer& _disposer;
    SchoolOverviewButtonView& _view;
    IPanelControllerService<SchoolOverviewPanelView>& _panel;
    ITutorialPoolPersistence& _tutorials;
    IPrestigeModel& _prestigeModel;
};

/// Opens the overview once the introduction is over, and calls attention to a possible prestige.
class SchoolOverviewHudButtonController final : public IInitializable, private SchoolOverviewHudButtonControllerDeps {
public:
    using Deps = SchoolOverviewHudButtonControllerDeps;
    explicit SchoolOverviewHudButtonController(Deps deps) : Deps(deps) {}

    void Initialize() override;
};

}  // namespace homeroom
