#pragma once

#include "game/characters/behaviour/nodes/character_node.h"

namespace homeroom {

class IBusModelPool;
class IBusPassengers;
class SpawnLocationView;

class CheckIfStudentIsABusPassengerNode final : public CharacterNode {
public:
    CheckIfStudentIsABusPassengerNode(const Actor& actor, const IBusPassengers& passengers)
        : CharacterNode(actor), _passengers(passengers) {}

private:
    void OnExecute() override;

    const IBusPassengers& _passengers;
};

/// Waits for the student's own bus. Throws for one who walks.
class WaitUntilBusArrivesNode final : public CharacterNode {
public:
    WaitUntilBusArrivesNode(const Actor& actor, const IBusPassengers& passengers, const IBusModelPool& buses)
        : CharacterNode(actor), _passengers(passengers), _buses(buses) {}

private:
    void OnExecute() override;

    const IBusPassengers& _passengers;
    const IBusModelPool& _buses;
};

/// Makes the door of the student's own bus the next target. Throws for one who walks.
class RequestBoardingBusPositionNode final : public CharacterNode {
public:
    RequestBoardingBusPositionNode(const Actor& actor, const IBusPassengers& passengers,
                                   const SpawnLocationView& locations)
        : CharacterNode(actor), _passengers(passengers), _locations(locations) {}

private:
    void OnExecute() override;

    const IBusPassengers& _passengers;
    const SpawnLocationView& _locations;
};

}  // namespace homeroom
