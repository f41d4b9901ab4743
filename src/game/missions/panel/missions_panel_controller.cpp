/*
 * Fills the missions panel once its view exists: unfinished bundles get cards spread over several
 * frames, and the tabs are bound to the filter model. A tap on a tab only sets the filter, and the
 * view switches when the filter reports it, so the model stays the one source for the selected
 * tab.
 */
#include "game/missions/panel/missions_panel_controller.h"

#include "core/events/frame_spread.h"
#include "core/views/view_pool.h"
#include "game/missions/bundles/mission_bundle_pool.h"
#include "game/missions/panel/missions_panel_view.h"

namespace homeroom {
namespace {

// Five bundles take three frames, with 2, 2 and 1 cards.
constexpr int CardsAFrame = 2;

}  // namespace

void MissionsPanelController::Initialize() {
    const auto bind = [this](MissionsPanelView& view) {
        CreateBundleCards(view);
        BindTabs(view);
    };
    _panel.ViewInitialized().Subscribe(bind).AddTo(_disposer);
}

void MissionsPanelController::CreateDailyMissionSlot(IDailyMissionSlotModel& slot) {
    // The count is raised before it is passed, so slots are numbered from 1.
    _slotControllerFactory.Create(++_slotCount, _slotViews.Spawn(_disposer, _panel.View().Cards), slot, _disposer);
}

void MissionsPanelController::CreateBundleCards(MissionsPanelView& view) {
    std::vector<IMissionBundleModel*> unfinished;
    for (const auto& bundle : _bundlePool.MissionBundleModels()) {
        // Checked once, so a bundle that is finished later keeps its card. The list holds plain
        // pointers, so the pool has to keep these models alive until the last card is made.
        if (!bundle->AllMissionsComplete().Value()) unfinished.push_back(&*bundle);
    }
    // Taken before the move below, after which the vector's size can no longer be relied on.
    const int count = static_cast<int>(unfinished.size());
    const auto addCard = [this, unfinished = std::move(unfinished), list = view.Cards](int index) {
        _bundleControllerFactory.Create(_bundleViews.Spawn(_disposer, list), *unfinished[index], _disposer);
    };
    SpreadOverFrames(_dispatcher, count, CardsAFrame, addCard, _disposer);
}

void MissionsPanelController::BindTabs(MissionsPanelView& view) {
    // The view is captured by reference here and below, so it has to live as long as these
    // subscriptions.
    _bundlePool.AnyMissionClaimable()
        .Subscribe([&view](bool claimable) { view.ShowProgressionMissionNotificationIcon(claimable); })
        .AddTo(_disposer);
    view.DailyMissionsTabButton.OnClickAsObservable()
        .Subscribe([this] { _filterModel.SetFilter(MissionTypeFilter::DailyMissions); })
        .AddTo(_disposer);
    view.ProgressionMissionsTabButton.OnClickAsObservable()
        .Subscribe([this] { _filterModel.SetFilter(MissionTypeFilter::ProgressionMissions); })
        .AddTo(_disposer);
    _filterModel.Filter().Subscribe([&view](MissionTypeFilter filter) { view.SelectTab(filter); }).AddTo(_disposer);

    // What can be claimed has moved to the top in the meantime.
    _panel.OnOpened().Subscribe([&view] { view.Cards.ScrollTo(0); }).AddTo(_disposer);
}

}  // namespace homeroom
