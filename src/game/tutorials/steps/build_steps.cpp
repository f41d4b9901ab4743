/*
 * Makes a room look like a building site and then plays its construction as a chain of stages:
 * sign, build panel, countdown, opening. Each stage first resets the shared scope _stage, which
 * removes the arrow and the subscriptions of the stage before it, so that a late tap can't set off
 * an old one. If an arrow loses its target, the chain goes back to the sign from the build panel,
 * and straight to the open room from a sign.
 */
#include "game/tutorials/steps/build_steps.h"

#include "game/areas/construction/constructable_area_panel_view.h"
#include "game/areas/construction/constructable_area_trigger.h"
#include "game/areas/construction/constructable_area_view.h"
#include "game/areas/construction/construction_status.h"
#include "game/areas/decorations/decorated_area_model.h"
#include "game/areas/decorations/decorations_config.h"
#include "game/areas/views/school_areas_view.h"
#include "game/school_day/schools/school_areas_config.h"
#include "ui/effects/smoke_particle_effect.h"
#include "ui/localization/localization_keys.h"
#include "ui/localization/localization_service.h"
#include "ui/localization/script_localization.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {
namespace {

constexpr int BuildTimeInSeconds = 5;

void ShowReadyToBuild(ConstructableAreaView& site, std::string_view description) {
    site.SetState(ConstructionStatus::NotConstructed);
    site.SetBuildDescription(description);
    site.SetCanStartConstruction(true);
}

}  // namespace

void PrepareBuildClassroomTutorialStep::Start(IDisposer&) {
    const AreaId id = AreaGlossary::Classroom1;
    AreaView& classroom = _areas.GetAreaView(id);
    classroom.Decorate(DecorationType::Floor, _decorations.UnbuildMaterials.Floor);
    classroom.Decorate(DecorationType::Wall, _decorations.UnbuildMaterials.Wall);

    const std::string name = _areasConfig.AreaDescriptionById(id).Name();
    // Only English puts the name into a phrase. Other languages show the bare name of the area.
    const bool isEnglish = _localization.CurrentLanguageCode().Value() == "en";
    ShowReadyToBuild(_sites.GetConstructableAreaView(id), isEnglish ? LocalizationKeys::BuildClassroom(name) : name);
    Complete();
}

void PrepareBuildTeachersRoomTutorialStep::Start(IDisposer&) {
    ShowReadyToBuild(_sites.GetConstructableAreaView(AreaGlossary::TeachersRoom), ScriptLocalization::Teacher_s_Room());
    Complete();
}

void BuildRoomTutorialStep::Start(IDisposer& stepDisposer) {
    // Nested in the step's disposer, so that a stage also ends when the step is broken off
    // halfway.
    _stage.emplace(stepDisposer);
    // None of the stages listens for a skip, so the player isn't offered one.
    Site().SetSkipBuildTimeGrpVisible(false);
    OfferSite();
}

ConstructableAreaView& BuildRoomTutorialStep::Site() const {
    return _sites.GetConstructableAreaView(_area);
}

void BuildRoomTutorialStep::PointAtSign(const widgets::Item& button) {
    // Without a sign to tap the player would be stuck, so its loss opens the room at once and
    // leaves out any stages in between.
    _pointers.Create(
        {.Button = button, .Place = _areas.GetAreaView(_area).ButtonAnchor()}, [this] { Open(); }, *_stage);
}

void BuildRoomTutorialStep::OfferSite() {
    _stage->Reset();
    PointAtSign(Site().BuildButton);
    Site().BuildButton.OnClickAsObservable().Subscribe([this] { OfferBuild(); }).AddTo(*_stage);
}

void BuildRoomTutorialStep::OfferBuild() {
    _stage->Reset();
    const rx::Subject<> confirmed;
    // Subscribed before the panel is shown, so that no confirmation can be missed.
    confirmed.Subscribe([this] { CountDown(); }).AddTo(*_stage);
    _trigger.ShowBuildTutorial(_area, confirmed);

    const ConstructableAreaPanelView& panel = _buildPanel.View();
    // A player who closes the panel without building is led back to the sign and can try again.
    _pointers.Create({panel.Type(), panel.BuildButton}, [this] { OfferSite(); }, *_stage);
}

void BuildRoomTutorialStep::CountDown() {
    _stage->Reset();
    Site().SetState(ConstructionStatus::UnderConstruction);
    Site().SetConstructionTotalSeconds(BuildTimeInSeconds);
    Site().SetConstructionRemainingSeconds(BuildTimeInSeconds);
    rx::Interval(TimeSpan::FromSeconds(1))
        .Subscribe([this](int64_t tick) {
            // Ticks count from 0 and the first comes after one second: tick 0 shows 5 - 1 - 0 = 4
            // seconds left, and tick 4 shows 0.
            const int64_t secondsLeft = BuildTimeInSeconds - 1 - tick;
            Site().SetConstructionRemainingSeconds(static_cast<double>(secondsLeft));
            // Resets _stage and with it this interval, so no tick follows that would show less
            // than zero.
            if (secondsLeft == 0) OfferOpening();
        })
        .AddTo(*_stage);
}

void BuildRoomTutorialStep::OfferOpening() {
    _stage->Reset();
    Site().SetState(ConstructionStatus::CanInaugurate);
    PointAtSign(Site().BuildReadyButton);
    Site().BuildReadyButton.OnClickAsObservable().Subscribe([this] { Open(); }).AddTo(*_stage);
}

// Can be reached from the first sign as well as from the last, so it relies on no earlier state
// and sets the final one itself.
void BuildRoomTutorialStep::Open() {
    _stage->Reset();
    Site().SetState(ConstructionStatus::HasStaffAssigned);
    for (const Vector3 position : Site().SmokePuffList()) {
        _smoke.PlayEffect(position);
    }
    _decoratedAreas.ByIdOrCreate(_area).ForceNotifyDecoratedIds();
    Complete();
}

}  // namespace homeroom
