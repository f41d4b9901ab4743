/*
 * Declares the controller that litters the school, with its needs handed over in one struct.
 * Initialize waits for the right moment, StartLittering sets up the timer, and a tick goes from
 * TrySpawn through PickFreeSpot to SpawnAt.
 */
#pragma once

#include <optional>

#include "platform/base/guid.h"
#include "platform/di/deps.h"
#include "platform/math/geometry.h"
#include "repositories/disposer_repository.h"

namespace homeroom {

class IClassroomCountModel;
class IClassSchedulePool;
class IDailyCycleModel;
class IIntroductionTutorialCollection;
class IJanitorsTrashModel;
class ITrashItemModel;
class Random;
class TrashItemController;
class TrashItemModel;
class TrashView;
template <class TView>
class IViewPool;
struct FacilitiesConfig;
struct LevelLayout;
namespace nav {
class Mesh;
}

struct TrashLocationControllerDeps {
    IDisposer& _disposer;
    Random& _random;
    const FacilitiesConfig& _config;
    const LevelLayout& _layout;
    const nav::Mesh& _mesh;
    IIntroductionTutorialCollection& _introduction;
    IDailyCycleModel& _dailyCycle;
    IClassSchedulePool& _classSchedules;
    IClassroomCountModel& _classroomCount;
    IJanitorsTrashModel& _trash;
    IViewPool<TrashView>& _viewPool;
    di::Factory<TrashItemModel, Vector3, IDisposer&> _modelFactory;
    di::Factory<TrashItemController, TrashView&, ITrashItemModel&, IDisposer&> _controllerFactory;
};

/// Drops litter from the first lesson until school is out, the faster the more classrooms there are.
class TrashLocationController final : public IInitializable, private TrashLocationControllerDeps {
public:
    using Deps = TrashLocationControllerDeps;
    explicit TrashLocationController(Deps deps) : Deps(deps) {}
    void Initialize() override;

private:
    void StartLittering();
    // Drops one piece at most per call.
    void TrySpawn();
    // Empty if the random point lies too near another piece or too far from the mesh.
    std::optional<Vector3> PickFreeSpot();
    void SpawnAt(Vector3 position);

    // Stays false until Class1 is reported.
    bool _canSpawn = false;
    // Can be built from _disposer because base classes, and so the Deps, are initialised before
    // members.
    DisposerRepository<Guid> _pieceScopes{_disposer};
};

}  // namespace homeroom
