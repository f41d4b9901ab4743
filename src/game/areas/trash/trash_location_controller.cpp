/*
 * Decides when and where litter appears and puts each piece together. Once the introduction is
 * completed and a day has started, a timer paced by the number of classrooms calls TrySpawn, which
 * has PickFreeSpot look for a place and SpawnAt build view, model and controller in one scope.
 * That scope is disposed a few seconds after the piece has been cleaned.
 */
#include "game/areas/trash/trash_location_controller.h"

#include "core/reactive/reactive_property_extensions.h"
#include "game/areas/classrooms/classroom_count_model.h"
#include "game/areas/facilities/facilities_config.h"
#include "game/areas/level/level_layout.h"
#include "game/areas/trash/janitors_trash_model.h"
#include "game/areas/trash/trash_item_controller.h"
#include "game/areas/trash/trash_view.h"
#include "game/areas/views/area_bounds.h"
#include "game/school_day/daily_cycle/daily_cycle_model.h"
#include "game/school_day/schedules/class_schedule_pool.h"
#include "game/tutorials/introduction/introduction_tutorial_collection.h"
#include "platform/loop/random.h"
#include "platform/nav/mesh.h"

namespace homeroom {
namespace {

// Bounds the search: if 30 points in a row fail, the tick passes without new litter.
constexpr int MaxAttemptsPerTick = 30;
constexpr float MinSpacing = 2;
constexpr float MaxDistanceFromMesh = 1;
constexpr double SecondsUntilRemoval = 4;

}  // namespace

void TrashLocationController::Initialize() {
    // Taken once, or every further day would add another spawning timer.
    CombineAsUnit(IfTrue(_introduction.IsCompleted()), _dailyCycle.StartDay())
        .Take(1)
        .Subscribe([this] { StartLittering(); })
        .AddTo(_disposer);
}

void TrashLocationController::StartLittering() {
    _classSchedules.GlobalCurrentScheduleSlot()
        .Subscribe([this](ScheduleSlot slot) {
            // Other slots leave the flag alone, so litter keeps falling through all that lies
            // between Class1 and GoHome.
            if (slot == ScheduleSlot::Class1) _canSpawn = true;
            if (slot == ScheduleSlot::GoHome) _canSpawn = false;
        })
        .AddTo(_disposer);
    // A new count drops the running interval and starts one at the new rate, so two never tick
    // side by side.
    _classroomCount.ClassroomCount()
        .SelectSwitch([this](ClassroomCount count) {
            return rx::Interval(TimeSpan::FromSeconds(_config.GetRateOfSpawnForClassCount(ToInt(count))));
        })
        .Subscribe([this] { TrySpawn(); })
        .AddTo(_disposer);
}

void TrashLocationController::TrySpawn() {
    // The timer runs on outside these hours and at the limit; such ticks just do nothing.
    if (!_canSpawn || _trash.ActiveTrashLocations().Count() >= _config.MaxAmountOfTrashItems) return;
    for (int attempt = 0; attempt < MaxAttemptsPerTick; ++attempt) {
        if (const auto position = PickFreeSpot()) return SpawnAt(*position);
    }
}

std::optional<Vector3> TrashLocationController::PickFreeSpot() {
    const auto& regions = _layout.Litter.Regions;
    // Needs at least one region in the layout.
    const AreaBounds region{regions[_random.Next(static_cast<int>(regions.size()))]};
    const Vector3 point = region.GetRandomPoint(_random);
    const auto isNear = [&](const auto& trash) { return glm::distance(trash->Position(), point) < MinSpacing; };
    if (std::ranges::any_of(_trash.ActiveTrashLocations(), isNear)) return std::nullopt;
    return _mesh.SamplePosition(point, MaxDistanceFromMesh);
}

void TrashLocationController::SpawnAt(Vector3 position) {
    const Guid id = Guid::NewGuid();
    // View, model, controller and the removal timer share this scope, so disposing it by id ends
    // them together.
    IDisposer& scope = _pieceScopes.DisposerById(id);
    TrashView& view = _viewPool.Spawn(scope);
    view.Root().SetPosition(position);
    const auto model = _modelFactory.Create(position, scope);
    _controllerFactory.Create(view, *model, scope);
    model->TrashCleaned()
        .Delay(TimeSpan::FromSeconds(SecondsUntilRemoval))
        .Subscribe([this, id] { _pieceScopes.RemoveAndDispose(id); })
        .AddTo(scope);
    // Added last, so that whoever finds the piece in the list finds it with its view and
    // controller in place.
    _trash.AddTrash(model);
}

}  // namespace homeroom
