#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/areas/ids/area_id.h"
#include "game/areas/level/ground_plan.h"
#include "game/school_day/ids/school_id.h"
#include "platform/base/enum_names.h"

namespace homeroom {

inline constexpr int PrestigeLevelCount = 5;

/// Where an upgradeable item stands and what it looks like at each level.
struct ItemLayout {
    int Number = 0;
    /// Takes the parameter `stage`, counted from 1.
    std::string Model;
    /// The level from which each stage shows.
    std::vector<int> StageLevels{1, 5, 15};
    /// The item's pieces: nine desks are one item. Upgrade smoke plays at each.
    std::vector<Spot> At{Spot{}};
    /// Level n shows only the first n pieces.
    bool Grows = false;
    /// The interaction points of one piece, relative to it.
    std::vector<Spot> Points;
    /// What one piece keeps characters out of, relative to it.
    std::vector<GroundRect> Obstacles;
    JSON_FIELDS(Number, Model, StageLevels, At, Grows, Points, Obstacles);

    void Validate() const;

    /// The model of one piece, which is also the item's picture. Level 0 previews level 1.
    std::string ModelAt(int level) const;
    Prop LookAt(int level) const;
    Vector3 FocusPoint() const;
    /// The points of all pieces in index order, relative to the area.
    std::vector<Spot> InteractionPoints() const;
    /// In a facility, each level opens this many points until `AllPointsOpenLevel` opens the rest.
    int PointsPerLevel() const { return static_cast<int>(Points.size()); }
    int AllPointsOpenLevel() const { return Grows ? static_cast<int>(At.size()) : 1; }
};

/// Which form of the area's wall covering the side facing the camera takes.
enum class WallFace { Bare, Low, High };
ENUM_NAMES(WallFace, Bare, Low, High);

/// A straight wall that runs towards +X or +Z.
struct WallLayout {
    Spot From;
    Spot To;
    /// One metre of masonry, which is stretched to the wall's length.
    std::string Model;
    WallFace Face = WallFace::Bare;
    JSON_FIELDS(From, To, Model, Face);

    void Validate() const;

    float Length() const { return glm::distance(From.Position, To.Position); }
};

struct QueueLayout {
    /// From the front slot to the place where students join.
    std::vector<Spot> Corners;
    float SlotDistance = 0.6F;
    JSON_FIELDS(Corners, SlotDistance);

    void Validate() const;
};

struct ConstructionLayout {
    /// Shown in place of the area until it is built.
    std::vector<Prop> Site;
    std::vector<Spot> SmokePuffs;
    /// Where the mark floats while a built classroom has no teacher.
    std::optional<Vector3> StaffMissingAnchor;
    /// The model for the build panel's picture.
    std::string Preview;
    JSON_FIELDS(Site, SmokePuffs, StaffMissingAnchor, Preview);
};

/// One area of a school. Areas are never turned, and everything in one is relative to its `Position`.
struct AreaLayout {
    AreaId Id;
    Vector3 Position{};
    /// The surfaces that take the floor covering.
    std::vector<GroundRect> Floors;
    /// Once loaded, the doors are cut out of these.
    std::vector<WallLayout> Walls;
    /// A door opens every wall that runs through it, a neighbour's too.
    std::vector<Spot> Doors;
    /// Furnishings that are no items.
    std::vector<Prop> Props;
    std::vector<GroundRect> Obstacles;
    std::vector<ItemLayout> Items;
    /// The rectangles of `SubAreaType::Default`.
    std::vector<GroundRect> Walkable;
    /// The rectangles of `SubAreaType::StaffArea`, `StaffArea2` and so on, one each.
    std::vector<GroundRect> StaffPlaces;
    /// The way a teacher faces during a lesson.
    float TeachingYaw = 90;
    std::optional<QueueLayout> Queue;
    std::optional<ConstructionLayout> Construction;
    /// Where each serving point's duration floats.
    std::vector<Vector3> CookDisplayAnchors;
    /// Where the build button floats and tutorial arrows point.
    Vector3 ButtonAnchor{};
    /// Where the camera looks while the area's panel shows no item.
    Vector3 OverviewFocus{};
    /// Boxes of `TapHeight` that take the area's taps, beside what it draws. The first one lies under `ButtonAnchor`.
    std::vector<GroundRect> TapBoxes;
    float TapHeight = 0.8F;
    JSON_FIELDS(Id, Position, Floors, Walls, Doors, Props, Obstacles, Items, Walkable, StaffPlaces, TeachingYaw, Queue,
                Construction, CookDisplayAnchors, ButtonAnchor, OverviewFocus, TapBoxes, TapHeight);

    void Validate() const;

    /// Throws `ArgumentOutOfRangeException` if the area has no such item.
    const ItemLayout& Item(int number) const;
};

/// The places of one bus. Its view starts at `Parking` and carries the item with the number `Id`.
struct BusLayout {
    int Id = 0;
    Spot Spawn;
    Spot DropOff;
    std::array<Spot, 3> Doors;
    Spot Board;
    Spot Parking;
    JSON_FIELDS(Id, Spawn, DropOff, Doors, Board, Parking);
};

struct SpawnLayout {
    Spot Street;
    /// Where the road enters and leaves the level.
    Spot BusA;
    Spot BusB;
    std::array<Spot, 4> BlockCorners;
    std::vector<BusLayout> Buses;
    JSON_FIELDS(Street, BusA, BusB, BlockCorners, Buses);
};

struct WaypointLayout {
    Spot Classroom1;
    Spot Cafeteria1;
    Spot TeachersRoom;
    Spot Classroom2;
    Spot Hallway;
    JSON_FIELDS(Classroom1, Cafeteria1, TeachersRoom, Classroom2, Hallway);
};

struct LitterLayout {
    std::vector<GroundRect> Regions;
    /// One of them is picked for each piece.
    std::vector<std::string> Models;
    JSON_FIELDS(Regions, Models);
};

struct CameraLayout {
    Vector3 Start{};
    /// The ground that the camera may show: a rectangle along the screen's edges, in metres across and up.
    Vector3 BoundsCenter{};
    Vector2 BoundsSize{};
    JSON_FIELDS(Start, BoundsCenter, BoundsSize);
};

/// The ground outside the areas. The areas add their own floors, walls and furniture.
struct NavigationLayout {
    std::vector<GroundRect> Walkable;
    std::vector<GroundRect> Obstacles;
    JSON_FIELDS(Walkable, Obstacles);
};

/// Scenery that shows from one prestige level to another, both included.
struct SceneryProp : Prop {
    int From = 1;
    int Until = PrestigeLevelCount;
    JSON_FIELDS(Model, At, Scale, From, Until);
};

/// One school at one prestige level. See docs/content.md.
struct LevelLayout {
    CameraLayout Camera;
    std::vector<AreaLayout> Areas;
    SpawnLayout Spawns;
    WaypointLayout Waypoints;
    LitterLayout Litter;
    NavigationLayout Navigation;
    /// Once loaded, only what shows at the level's prestige.
    std::vector<SceneryProp> Scenery;
    JSON_FIELDS(Camera, Areas, Spawns, Waypoints, Litter, Navigation, Scenery);

    /// Throws `ArgumentOutOfRangeException` if the school has no such area.
    const AreaLayout& Area(AreaId id) const;
};

/// Reads and checks a level of assets/levels/. Throws `ContentException`, which names the file, the place and the rule.
LevelLayout LoadLevelLayout(SchoolId school, int prestigeLevel);

}  // namespace homeroom
