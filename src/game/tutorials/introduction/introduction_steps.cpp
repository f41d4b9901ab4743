/*
 * Decides when the four introduction tutorials start, and points an arrow at the exam panel's
 * button. The first tutorial sets up the camera and starts at once. Each later one waits for the
 * tutorial before it, and only then asks for its own trigger.
 */
#include "game/tutorials/introduction/introduction_steps.h"

#include "core/lifetime/disposer.h"
#include "game/areas/buses/bus_config.h"
#include "game/characters/character/character_model.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/students/students_repository.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/exams/exam_results_panel_view.h"
#include "game/school_day/exams/exams_frequency_model.h"
#include "game/tutorials/steps/camera_steps.h"
#include "game/tutorials/tutorial_type.h"
#include "ui/camera/game_camera_controller.h"
#include "ui/panels/panel_controller_service.h"

namespace homeroom {

rx::Observable<bool> StartIntroduction1TutorialStep::StartEvent() {
    // Lifted before the camera is placed, as its first position lies beyond them. The tutorial's
    // lifetime brings them back, not the step's, so they stay off during the steps that follow.
    _camera.DeactivateBoundaries();
    OnDisposal(_tutorialDisposer, [this] { _camera.ActivateBoundaries(); });
    _camera.InitializeAt(_locations.BusSpawnLocationA() +
                         BusHeading(_locations) * _busConfig.CameraInitialPositionOffset);
    return rx::Return(true);
}

rx::Observable<bool> StartIntroduction2TutorialStep::StartEvent() {
    // Each `SelectMany` swaps in the next stream: the finished tutorial, then the student, then
    // that student's intentions. The filter passes over every destination but Cafeteria1.
    return RunOn(After(_tutorials, TutorialType::Introduction1Tutorial)
                     .SelectMany([this] { return FirstOfThreeStudents(_students); })
                     .SelectMany([](const StudentEntity* first) { return first->Character.CurrentCombinedIntention(); })
                     .Where([](AreaId intention) { return intention == AreaGlossary::Cafeteria1; }));
}

rx::Observable<bool> StartIntroduction3TutorialStep::StartEvent() {
    return RunOn(
        After(_tutorials, TutorialType::Introduction2Tutorial).SelectMany([this] { return _exams.PreExamTrigger(); }));
}

rx::Observable<bool> StartIntroduction4TutorialStep::StartEvent() {
    return RunOn(
        After(_tutorials, TutorialType::Introduction3Tutorial).SelectMany([this] { return _dailyCycle.StartDay(); }));
}

void ExamPanelOkButtonTutorialArrowStep::Start(IDisposer& stepDisposer) {
    // Asks for the view when the step starts, because the steps are all made together when the
    // tutorial begins.
    const ExamResultsPanelView& view = _panel.View();
    PointUntil({view.Type(), view.TutorialArrowPositionProvider}, view.OkButton.OnClickAsObservable(), stepDisposer);
}

}  // namespace homeroom
