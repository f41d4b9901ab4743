#pragma once

#include "game/areas/buses/bus_model.h"
#include "game/areas/buses/bus_view.h"

namespace homeroom {

class SpawnLocationView;

struct BusControllerDeps {
    const SpawnLocationView& _locations;
};

/// Drives a bus as its state says. It starts in its parking place.
class BusController : private BusControllerDeps {
public:
    using Deps = BusControllerDeps;
    BusController(Deps deps, IBusModel& model, BusView view, IDisposer& disposer);

private:
    rx::Disposable StartMove(BusState state);

    IBusModel& _model;
    BusView _view;
    rx::SerialDisposable _move;
};

}  // namespace homeroom
