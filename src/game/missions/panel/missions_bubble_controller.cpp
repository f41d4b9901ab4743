/*
 * Wires the HUD bubble in Initialize: a tap opens the missions panel, the unlock state decides
 * whether the bubble is visible, and a claimable mission turns on its mark. All three
 * subscriptions are tied to the disposer.
 */
#include "game/missions/panel/missions_bubble_controller.h"

#include "game/missions/bundles/mission_bundle_pool.h"
#include "game/missions/bundles/missions_unlock_model.h"
#include "game/missions/panel/missions_bubble_view.h"
#include "ui/panels/panel_requests.h"

namespace homeroom {

class MissionsPanelView;

void MissionsBubbleController::Initialize() {
    _view.BubbleButton.OnClickAsObservable()
        .Subscribe([this] { _openPanelService.OpenPanel<MissionsPanelView>(); })
        .AddTo(_disposer);
    _unlockModel.IsUnlocked().Subscribe([this](bool unlocked) { _view.SetVisible(unlocked); }).AddTo(_disposer);
    _bundlePool.AnyMissionClaimable()
        .Subscribe([this](bool claimable) { _view.SetNotificationVisible(claimable); })
        .AddTo(_disposer);
}

}  // namespace homeroom
