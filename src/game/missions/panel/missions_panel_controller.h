#pragma once

#include "game/missions/panel/mission_card_controllers.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

class IDispatcher;
class IMissionBundlePool;
template <class TView>
class IViewPool;
class MissionsPanelView;

struct MissionsPanelControllerDeps {
    IDisposer& _disposer;
    IDispatcher& _dispatcher;
    IPanelControllerService<MissionsPanelView>& _panel;
    IMissionBundlePool& _bundlePool;
    IMissionPanelFilterModel& _filterModel;
    IViewPool<MissionsBundleView>& _bundleViews;
    IViewPool<DailyMissionSlotView>& _slotViews;
    MissionBundleController::Factory _bundleControllerFactory;
    DailyMissionSlotController::Factory _slotControllerFactory;
};

/// Fills the panel when it is first opened, with a card for each bundle that is not finished by then, two a frame.
class MissionsPanelController final : public IInitializable, private MissionsPanelControllerDeps {
public:
    using Deps = MissionsPanelControllerDeps;
    explicit MissionsPanelController(Deps deps) : Deps(deps) {}

    void Initialize() override;
    /// Adds a card to the daily tab. Nothing calls it while the daily missions are not installed.
    void CreateDailyMissionSlot(IDailyMissionSlotModel& slot);

private:
    void CreateBundleCards(MissionsPanelView& view);
    void BindTabs(MissionsPanelView& view);

    int _slotCount = 0;
};

}  // namespace homeroom
