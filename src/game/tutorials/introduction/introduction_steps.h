/*
 * Declares the start steps of the four introduction tutorials and an arrow step for the exam
 * results panel. Each class joins an abstract step with a private struct of what its own override
 * needs. The start steps pass the serial mode to their base and supply the event to start on,
 * while the arrow step passes on the pointer factory and overrides `Start` itself. Services are
 * held by reference and must outlive the steps.
 */
#pragma once

#include "game/tutorials/steps/arrow_steps.h"
#include "game/tutorials/steps/mode_steps.h"

namespace homeroom {

class ExamResultsPanelView;
class IDailyCycleModel;
class IExamsFrequencyModel;
class IStudentsRepository;
class SpawnLocationView;
struct BusConfig;
// A declaration will do while only a reference is held; code that calls the service needs the full
// template.
template <class TView>
class IPanelControllerService;

struct StartIntroduction1TutorialStepDeps {
    SerialTutorialMode& _mode;
    IGameCameraController& _camera;
    SpawnLocationView& _locations;
    const BusConfig& _busConfig;
};

/// Starts at once, with the camera up the street, beyond its usual boundaries.
class StartIntroduction1TutorialStep final : public AbstractStartSerialTutorialModeStep,
                                             private StartIntroduction1TutorialStepDeps {
public:
    using Deps = StartIntroduction1TutorialStepDeps;
    // Takes the tutorial's lifetime as well, because the camera's boundaries must stay off beyond
    // this step's own end.
    StartIntroduction1TutorialStep(Deps deps, IDisposer& tutorialDisposer)
        : AbstractStartSerialTutorialModeStep(deps._mode), Deps(deps), _tutorialDisposer(tutorialDisposer) {}

private:
    // Does more than name the event: it moves the camera and lifts its boundaries, so it isn't a
    // getter to call at will.
    rx::Observable<bool> StartEvent() override;

    IDisposer& _tutorialDisposer;
};

struct StartIntroduction2TutorialStepDeps {
    SerialTutorialMode& _mode;
    ITutorialPoolPersistence& _tutorials;
    IStudentsRepository& _students;
};

/// Starts when the first student sets off for the cafeteria.
class StartIntroduction2TutorialStep final : public AbstractStartSerialTutorialModeStep,
                                             private StartIntroduction2TutorialStepDeps {
public:
    using Deps = StartIntroduction2TutorialStepDeps;
    explicit StartIntroduction2TutorialStep(Deps deps) : AbstractStartSerialTutorialModeStep(deps._mode), Deps(deps) {}

private:
    // Waits in turn for the first tutorial's completion and for the student's intention, so
    // neither alone is enough.
    rx::Observable<bool> StartEvent() override;
};

struct StartIntroduction3TutorialStepDeps {
    SerialTutorialMode& _mode;
    ITutorialPoolPersistence& _tutorials;
    IExamsFrequencyModel& _exams;
};

/// Starts just before an exam.
class StartIntroduction3TutorialStep final : public AbstractStartSerialTutorialModeStep,
                                             private StartIntroduction3TutorialStepDeps {
public:
    using Deps = StartIntroduction3TutorialStepDeps;
    explicit StartIntroduction3TutorialStep(Deps deps) : AbstractStartSerialTutorialModeStep(deps._mode), Deps(deps) {}

private:
    // The exam trigger is first asked for when the second tutorial is completed.
    rx::Observable<bool> StartEvent() override;
};

struct StartIntroduction4TutorialStepDeps {
    SerialTutorialMode& _mode;
    ITutorialPoolPersistence& _tutorials;
    IDailyCycleModel& _dailyCycle;
};

/// Starts with a school day.
class StartIntroduction4TutorialStep final : public AbstractStartSerialTutorialModeStep,
                                             private StartIntroduction4TutorialStepDeps {
public:
    using Deps = StartIntroduction4TutorialStepDeps;
    explicit StartIntroduction4TutorialStep(Deps deps) : AbstractStartSerialTutorialModeStep(deps._mode), Deps(deps) {}

private:
    // Watches for the start of a day from the third tutorial's completion on.
    rx::Observable<bool> StartEvent() override;
};

struct ExamPanelOkButtonTutorialArrowStepDeps {
    TutorialPointer::Factory _pointers;
    IPanelControllerService<ExamResultsPanelView>& _panel;
};

// Has no start event or mode; it points at the panel's OK button until that is clicked.
class ExamPanelOkButtonTutorialArrowStep final : public AbstractArrowTutorialStep,
                                                 private ExamPanelOkButtonTutorialArrowStepDeps {
public:
    using Deps = ExamPanelOkButtonTutorialArrowStepDeps;
    explicit ExamPanelOkButtonTutorialArrowStep(Deps deps) : AbstractArrowTutorialStep(deps._pointers), Deps(deps) {}

    void Start(IDisposer& stepDisposer) override;
};

}  // namespace homeroom
