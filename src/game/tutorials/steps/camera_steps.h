#pragma once

#include <optional>

#include "game/areas/ids/area_id.h"
#include "game/characters/navigation/waypoint_container.h"
#include "game/tutorials/engine/tutorial_step.h"

/// Steps that move the camera.
namespace homeroom {

class IBusFollowTargetProvider;
class IBusModelPool;
class IDispatcher;
class IGameCameraController;
class IMVPLogger;
class IStudentsRepository;
class IStudentViewPool;
class SpawnLocationView;
struct BusConfig;
struct StudentEntity;

/// The direction in which the buses drive along the street.
Vector3 BusHeading(const SpawnLocationView& locations);
/// Emits the first student at school, once there are three. By then that one has a figure.
rx::Observable<StudentEntity*> FirstOfThreeStudents(const IStudentsRepository& students);

struct FocusWaypointTutorialStepDeps {
    IWaypointContainer& _waypoints;
    IGameCameraController& _camera;
    IMVPLogger& _logger;
};

class FocusWaypointTutorialStep final : public TutorialStep<>, private FocusWaypointTutorialStepDeps {
public:
    using Deps = FocusWaypointTutorialStepDeps;
    FocusWaypointTutorialStep(Deps deps, NavigationLocation location, std::optional<float> seconds = {})
        : Deps(deps), _location(location), _seconds(seconds) {}

    void Start(IDisposer& stepDisposer) override;

private:
    NavigationLocation _location;
    std::optional<float> _seconds;
};

struct FollowFirstStudentToAreaTutorialStepDeps {
    IStudentsRepository& _students;
    IStudentViewPool& _studentViews;
    IGameCameraController& _camera;
};

/// Completes when the student is in the area, or has gone home instead.
class FollowFirstStudentToAreaTutorialStep final : public TutorialStep<>,
                                                   private FollowFirstStudentToAreaTutorialStepDeps {
public:
    using Deps = FollowFirstStudentToAreaTutorialStepDeps;
    FollowFirstStudentToAreaTutorialStep(Deps deps, AreaId area) : Deps(deps), _area(area) {}

    void Start(IDisposer& stepDisposer) override;

private:
    void Follow(const StudentEntity& student, IDisposer& stepDisposer);

    AreaId _area;
};

struct FollowBusArrivalTutorialStepDeps {
    IBusModelPool& _buses;
    IBusFollowTargetProvider& _followTargets;
    const BusConfig& _busConfig;
    SpawnLocationView& _locations;
    IGameCameraController& _camera;
    IDispatcher& _dispatcher;
};

/// The camera waits by the street, and goes along with the first bus from the moment that it passes.
class FollowBusArrivalTutorialStep final : public TutorialStep<>, private FollowBusArrivalTutorialStepDeps {
public:
    using Deps = FollowBusArrivalTutorialStepDeps;
    explicit FollowBusArrivalTutorialStep(Deps deps) : Deps(deps) {}

    void Start(IDisposer& stepDisposer) override;

private:
    void FollowOncePassing(IDisposer& stepDisposer);
};

}  // namespace homeroom
