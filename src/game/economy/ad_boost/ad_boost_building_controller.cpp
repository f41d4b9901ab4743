/*
 * Connects the boost building in the level with the state of the ad boost. Model changes flow to
 * the view: whether the boost is unlocked, whether it is active and how much time remains. Taps
 * flow the other way, to the button service, which decides what happens. Initialize sets up both
 * directions, and the subscriptions last until the disposer ends.
 */
#include "game/economy/ad_boost/ad_boost_building_controller.h"

#include "core/formatting/time_formatter.h"
#include "game/areas/views/school_areas_view.h"
#include "game/economy/ad_boost/ad_boost_building_view.h"
#include "game/economy/ad_boost/ad_boost_button_controller_service.h"
#include "game/economy/ad_boost/ad_boost_unlock_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "ui/audio/sound_effect_service.h"
#include "ui/localization/script_localization.h"

namespace homeroom {

void AdBoostBuildingController::Initialize() {
    const scene::Node building = _school.Root().Find("boost-building");
    // A level without the building is a content error and stops here, before anything is
    // subscribed.
    if (!building) throw ContentException("The level has no boost building.");
    // The view gets its building first, because the subscriptions below change how it is shown.
    _view.SetBuilding(building);

    _unlockModel.IsUnlocked().Subscribe([this](bool unlocked) { _view.SetUnlocked(unlocked); }).AddTo(_disposer);
    _adBoost.IsActive().Subscribe([this](bool active) { _view.SetActive(active); }).AddTo(_disposer);
    _adBoost.RemainingWholeSeconds().Subscribe([this](double seconds) { ShowRemainingTime(seconds); }).AddTo(_disposer);
    _view.OnBuildingTapped()
        .Do([this] { _soundEffectService.Play(SoundEffectId::ButtonDefault); })
        .Merge(_view.AddBoostButton.OnClickAsObservable())
        .Subscribe([this] { _buttonService.OnButtonClicked(); })
        .AddTo(_disposer);
}

void AdBoostBuildingController::ShowRemainingTime(double seconds) {
    // With 90 seconds left the building shows the formatted time; at 0 it goes back to the
    // localized boost label.
    _view.SetBuildingDisplayText(seconds > 0 ? TimeFormatter::ConvertTimeToString(seconds)
                                             : ScriptLocalization::Boost());
}

}  // namespace homeroom
