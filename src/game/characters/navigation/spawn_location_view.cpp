/*
 * Answers where people and buses appear, stop and drive, reading each position from the level's
 * layout at the time of the call. The street and the two general bus points are read directly.
 * Whatever belongs to one bus goes through Bus, which finds its entry or throws.
 */
#include "game/characters/navigation/spawn_location_view.h"

#include "game/areas/level/level_layout.h"
#include "platform/text/format.h"

namespace homeroom {

Vector3 SpawnLocationView::StreetSpawnPoint() const {
    return _level.Spawns.Street.Position;
}

Vector3 SpawnLocationView::BusSpawnLocationA() const {
    return _level.Spawns.BusA.Position;
}

Vector3 SpawnLocationView::BusSpawnLocationB() const {
    return _level.Spawns.BusB.Position;
}

Vector3 SpawnLocationView::GetDropOffLocation(int id) const {
    return Bus(id).DropOff.Position;
}

std::array<Vector3, 3> SpawnLocationView::GetDoorLocations(int id) const {
    const auto& doors = Bus(id).Doors;
    return {doors[0].Position, doors[1].Position, doors[2].Position};
}

Spot SpawnLocationView::GetBusSpawnLocation(int id) const {
    return Bus(id).Spawn;
}

Vector3 SpawnLocationView::GetBoardLocation(int id) const {
    return Bus(id).Board.Position;
}

std::array<Vector3, 4> SpawnLocationView::GetParkingPath(int id) const {
    const auto& corners = _level.Spawns.BlockCorners;
    // Three corners are common to all buses, and only the last point is the bus's own.
    // GetPickUpPath starts from that point and takes the fourth corner.
    return {corners[0].Position, corners[1].Position, corners[2].Position, Bus(id).Parking.Position};
}

std::array<Vector3, 3> SpawnLocationView::GetPickUpPath(int id) const {
    const BusLayout& bus = Bus(id);
    return {bus.Parking.Position, _level.Spawns.BlockCorners[3].Position, bus.DropOff.Position};
}

const BusLayout& SpawnLocationView::Bus(int id) const {
    const auto& buses = _level.Spawns.Buses;
    // Ids are matched by value and are not positions in the list. If two entries shared an id, the
    // first would win.
    const auto found = std::ranges::find(buses, id, &BusLayout::Id);
    if (found != buses.end()) return *found;
    throw ArgumentOutOfRangeException(text::Format("{0} with ID: ${1} not found.", "BusLocationMapping", id));
}

}  // namespace homeroom
