#pragma once

#include "platform/di/deps.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class AreasOverviewTabController;
class ClassOverviewTabController;
class IDispatcher;
class ISchoolStatisticsPanelModel;
class SchoolOverviewTabController;
class SchoolStatisticsPanelView;

struct SchoolStatisticsPanelControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IPanelControllerService<SchoolStatisticsPanelView>& _panel;
    ISchoolStatisticsPanelModel& _model;
    AreasOverviewTabController& _areasOverviewTab;
    ClassOverviewTabController& _classOverviewTab;
    SchoolOverviewTabController& _schoolOverviewTab;
};

/// Switches the tabs, and has all three filled at every opening: the one in view first, the others from the frames
/// after.
class SchoolStatisticsPanelController final : public IInitializable, private SchoolStatisticsPanelControllerDeps {
public:
    using Deps = SchoolStatisticsPanelControllerDeps;
    explicit SchoolStatisticsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;

private:
    void OnOpened(SchoolStatisticsPanelView& view);
    void BindTabs(SchoolStatisticsPanelView& view, IDisposer& whileVisible);
};

}  // namespace homeroom
