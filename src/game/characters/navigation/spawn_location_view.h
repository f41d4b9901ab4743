#pragma once

#include <array>

#include "game/areas/level/ground_plan.h"

namespace homeroom {

struct BusLayout;
struct LevelLayout;

struct SpawnLocationViewDeps {
    const LevelLayout& _level;
};

/// Where people and buses appear. Asking about a bus that the level lacks throws `ArgumentOutOfRangeException`.
class SpawnLocationView final : private SpawnLocationViewDeps {
public:
    using Deps = SpawnLocationViewDeps;
    explicit SpawnLocationView(Deps deps) : Deps(deps) {}

    Vector3 StreetSpawnPoint() const;
    Vector3 BusSpawnLocationA() const;
    /// Where a bus drives when it goes home.
    Vector3 BusSpawnLocationB() const;

    Vector3 GetDropOffLocation(int id) const;
    std::array<Vector3, 3> GetDoorLocations(int id) const;
    Spot GetBusSpawnLocation(int id) const;
    Vector3 GetBoardLocation(int id) const;
    /// Round the block, to the parking spot.
    std::array<Vector3, 4> GetParkingPath(int id) const;
    /// From the parking spot to the stop.
    std::array<Vector3, 3> GetPickUpPath(int id) const;

private:
    const BusLayout& Bus(int id) const;
};

}  // namespace homeroom
