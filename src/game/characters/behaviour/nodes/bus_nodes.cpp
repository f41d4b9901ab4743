/*
 * Lets a student find out whether they ride a bus, wait for that bus and head for its door. The
 * wait and the target both find the bus through BusOf, which throws for a student on no bus, so a
 * tree has to make the check first.
 */
#include "game/characters/behaviour/nodes/bus_nodes.h"

#include "extensions/enumerable_extensions.h"
#include "game/areas/buses/bus_model.h"
#include "game/characters/behaviour/nodes/character_blackboard.h"
#include "game/characters/character/character_model.h"
#include "game/characters/navigation/spawn_location_view.h"
#include "game/characters/students/bus_passengers.h"

namespace homeroom {
namespace {

int BusOf(Guid studentId, const IBusPassengers& passengers) {
    for (const auto& [busId, riders] : passengers.StudentsByBus()) {
        if (IndexOf(riders, studentId) >= 0) return busId;
    }
    throw InvalidOperationException("Student " + studentId.ToString() + " rides no bus.");
}

}  // namespace

void CheckIfStudentIsABusPassengerNode::OnExecute() {
    SucceedIf(IndexOf(_passengers.Passengers(), _character.EntityId()) >= 0);
}

void WaitUntilBusArrivesNode::OnExecute() {
    const int busId = BusOf(_character.EntityId(), _passengers);
    // Throws if the passenger lists name a bus that the pool does not have.
    const IBusModel* bus = FirstOrThrow(
        _buses.Buses(), [&](const IBusModel* each) { return each->Id() == busId; },
        [&] { return "There is no bus " + std::to_string(busId); });
    SucceedOn(bus->BusArrivedTrigger());
}

void RequestBoardingBusPositionNode::OnExecute() {
    // Sets only the position; a rotation stored earlier stays on the blackboard.
    _blackboard.CurrentTarget.Store(_locations.GetBoardLocation(BusOf(_character.EntityId(), _passengers)));
    Succeed();
}

}  // namespace homeroom
