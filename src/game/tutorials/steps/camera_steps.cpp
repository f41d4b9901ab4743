/*
 * Moves the camera to a place, or ties it to a student or a bus, and completes when the game
 * reports that the goal has been reached. The two steps that follow something first wait for the
 * right moment: enough students, or a bus that is just passing. They let go of their target in a
 * disposal callback, so the camera is free again however the step ends.
 */
#include "game/tutorials/steps/camera_steps.h"

#include "core/events/dispatcher.h"
#include "core/lifetime/disposer.h"
#include "core/logging/logger.h"
#include "game/areas/buses/bus_config.h"
#include "game/areas/buses/bus_initializer.h"
#include "game/areas/buses/bus_model.h"
#include "game/characters/character/character_model.h"
#include "game/characters/character/character_view.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/students/student_view_pool.h"
#include "game/characters/students/students_repository.h"
#include "ui/camera/game_camera_controller.h"

namespace homeroom {
namespace {

constexpr float WholeScreen = 1;
constexpr int SmallCrowd = 3;
/// The cosine of the angle by which the direction from the bus to the camera has turned as it passes.
constexpr float PassingAlignment = 0.25F;
/// A move that another one replaces never reports its end.
constexpr TimeSpan LongestFocus = TimeSpan::FromSeconds(3);

}  // namespace

Vector3 BusHeading(const SpawnLocationView& locations) {
    // From A to B, with length 1: A at (0, 0, 0) and B at (0, 0, 20) give (0, 0, 1). The two
    // points must differ, since a zero vector has no direction.
    return glm::normalize(locations.BusSpawnLocationB() - locations.BusSpawnLocationA());
}

rx::Observable<StudentEntity*> FirstOfThreeStudents(const IStudentsRepository& students) {
    const auto& visible = students.VisibleStudents();
    return visible.ObserveCountChanged(true)
        .Where([](int count) { return count >= SmallCrowd; })
        .Take(1)
        .Select([visible] { return visible[0].get(); });
}

void FocusWaypointTutorialStep::Start(IDisposer& stepDisposer) {
    const auto waypoint = _waypoints.GetWaypointByLocation(_location);
    // A missing place costs the player a camera move, but doesn't hold up the tutorial.
    if (!waypoint) {
        _logger.Error("Can't find waypoint location for {0}", _location);
        return Complete();
    }
    const auto arrival = _camera.FocusOn(*waypoint, WholeScreen, CameraZoomLevel::Default, _seconds).ToObservable();
    // Whichever comes first ends the step. With _seconds at 5 it would thus be over after 3, while
    // the camera is still on its way.
    CompleteOn(arrival.Merge(rx::Timer(LongestFocus)), stepDisposer);
}

void FollowFirstStudentToAreaTutorialStep::Start(IDisposer& stepDisposer) {
    FirstOfThreeStudents(_students)
        .Subscribe([this, &stepDisposer](const StudentEntity* student) { Follow(*student, stepDisposer); })
        .AddTo(stepDisposer);
}

void FollowFirstStudentToAreaTutorialStep::Follow(const StudentEntity& student, IDisposer& stepDisposer) {
    // Copied, so that the check below can ask the repository about a student who is no longer
    // there.
    const Guid id = student.EntityId;
    _camera.SetTargetToFollow(_studentViews.GetStudentViewById(id).FollowTarget(), CameraZoomLevel::Default);
    OnDisposal(stepDisposer, [this] { _camera.ReleaseTarget(); });

    const auto hasLeft = [this, id] { return !_students.OptionalStudentById(id); };
    CompleteOn(student.Character.CurrentArea().Where([this](AreaId area) { return area == _area; }), stepDisposer);
    // Other students change the count as well, so each change is checked against this student's
    // id.
    CompleteOn(_students.VisibleStudents().ObserveCountChanged().Where(hasLeft), stepDisposer);
}

void FollowBusArrivalTutorialStep::Start(IDisposer& stepDisposer) {
    IBusModel& bus = *_buses.Buses().front();
    bus.SetBusSpeed(BusSpeed::Slow);
    // Undoes the slow speed as well as the following, even if the step is broken off before the
    // bus arrives.
    OnDisposal(stepDisposer, [this, &bus] {
        bus.SetBusSpeed(BusSpeed::Normal);
        _camera.ReleaseTarget();
    });

    bus.BusStateTrigger()
        .Where([](BusState state) { return state == BusState::ComeToSchool; })
        .Take(1)
        .Subscribe([this, &stepDisposer] { FollowOncePassing(stepDisposer); })
        .AddTo(stepDisposer);
    // Doesn't depend on the following: the arrival ends the step even if the camera never took up
    // the bus.
    CompleteOn(bus.BusArrivedTrigger(), stepDisposer);
}

void FollowBusArrivalTutorialStep::FollowOncePassing(IDisposer& stepDisposer) {
    // A point ahead of the bus in its direction of travel, so that the camera looks in front of
    // it.
    const PositionProvider target = OffsetPositionProvider(
        _followTargets.BusViewFirstSchoolFollowTarget(), BusHeading(_locations) * _busConfig.CameraFollowForwardOffset);
    const auto towardsCamera = [this, target] { return glm::normalize(_camera.CameraPivotPosition() - target()); };
    // The first direction is stored when the bus sets out, and compared with the current one at
    // every fixed update. Both have length 1, so their dot product is the cosine of the angle
    // between them: 1 at the start, 0.5 after a turn of 60 degrees, which is still too much, and 0
    // after 90, when the camera follows.
    _dispatcher.EveryFixedUpdate()
        .Where([towardsCamera, initial = towardsCamera()] {
            return glm::dot(initial, towardsCamera()) <= PassingAlignment;
        })
        .Take(1)
        .Subscribe([this, target] { _camera.SetTargetToFollow(target); })
        .AddTo(stepDisposer);
}

}  // namespace homeroom
