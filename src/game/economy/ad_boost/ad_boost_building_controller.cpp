#include "game/economy/ad_boost/ad_boost_building_controller.h"

#include "core/formatting/time_formatter.h"
#include "extensions/enumerable_extensions.h"
#include "game/areas/level/level_layout.h"
#include "game/economy/ad_boost/ad_boost_building_view.h"
#include "game/economy/ad_boost/ad_boost_button_controller_service.h"
#include "game/economy/ad_boost/ad_boost_unlock_model.h"
#include "game/economy/ad_boost/ad_timed_boost_model.h"
#include "ui/localization/script_localization.h"

namespace homeroom {
namespace {

constexpr std::string_view BuildingModel = "boost-building";
constexpr float SignHeight = 5.4F;

Vector3 SignPosition(const LevelLayout& level) {
    const auto& building = FirstOrThrow(
        level.Scenery, [](const auto& prop) { return prop.Model.starts_with(BuildingModel); },
        [] { return "The level has no boost building."; });
    return building.At.at(0).Position + Vector3(0, SignHeight, 0);
}

}  // namespace

void AdBoostBuildingController::Initialize() {
    _view.Follow(SignPosition(_level));
    _unlockModel.IsUnlocked().Subscribe([this](bool unlocked) { _view.SetVisible(unlocked); }).AddTo(_disposer);
    _adBoost.RemainingWholeSeconds().Subscribe([this](double seconds) { ShowRemainingTime(seconds); }).AddTo(_disposer);
    _view.AddBoostButton.OnClickAsObservable().Subscribe([this] { _buttonService.OnButtonClicked(); }).AddTo(_disposer);
}

void AdBoostBuildingController::ShowRemainingTime(double seconds) {
    _view.SetActive(seconds > 0);
    _view.SetBuildingDisplayText(seconds > 0 ? TimeFormatter::ConvertTimeToString(seconds)
                                             : ScriptLocalization::Boost());
}

}  // namespace homeroom
