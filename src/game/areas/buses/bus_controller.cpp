/*
 * Turns each state of a bus into a movement of its view. The model announces a state, StartMove
 * picks the target, speed and easing for it, and the end of a move to the stop goes back to the
 * model through SetBusArrived, which leads it to the next state.
 */
#include "game/areas/buses/bus_controller.h"

#include "game/characters/navigation/spawn_location_view.h"

namespace homeroom {
namespace {

// Shares of the model's speed: at 12 metres a second a bus parks at 6 and picks up at 4.
constexpr float ParkingSpeedShare = 0.5F;
constexpr float PickUpSpeedShare = 1.0F / 3;

}  // namespace

BusController::BusController(Deps deps, IBusModel& model, BusView view, IDisposer& disposer)
    : Deps(deps), _model(model), _view(std::move(view)) {
    _move.AddTo(disposer);
    // Holds one move at a time: a new state replaces the running move, whose arrival is then not
    // reported.
    model.BusStateTrigger().Subscribe([this](BusState state) { _move.Set(StartMove(state)); }).AddTo(disposer);
}

rx::Disposable BusController::StartMove(BusState state) {
    using enum tween::Ease;
    const int id = _model.Id();
    const float speed = _model.Speed();
    const auto arrive = [this] { _model.SetBusArrived(); };
    switch (state) {
        case BusState::ComeToSchool:
            _view.Place(_locations.GetBusSpawnLocation(id));
            return _view.MoveBusTo(_locations.GetDropOffLocation(id), {speed, OutQuad, arrive});
        // No arrival is reported for parking or for going home, as the model waits for none in
        // those states.
        case BusState::Park:
            return _view.MoveBusAlong(_locations.GetParkingPath(id), {speed * ParkingSpeedShare, InOutQuad});
        case BusState::PickUpStudents:
            return _view.MoveBusAlong(_locations.GetPickUpPath(id), {speed * PickUpSpeedShare, InOutQuad, arrive});
        case BusState::GoHome: return _view.MoveBusTo(_locations.BusSpawnLocationB(), {speed, InQuad});
        case BusState::Null: break;
    }
    return {};
}

}  // namespace homeroom
