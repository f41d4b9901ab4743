/*
 * Checks a loaded level against what the game expects, in three independent passes over the same
 * layout. The structure pass maps the school to the areas that play each role and tests counts,
 * sides and required parts. The reachability pass bakes a walkable mesh and tries a path from the
 * street to each destination it collects. The model pass requests the models from the library and
 * compares the successive stages of each item. Failed rules go through Require, which throws, so a
 * pass ends at the first one.
 */
#include "game/areas/level/level_rules.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/areas/level/level_geometry.h"
#include "game/areas/level/level_layout.h"
#include "platform/json/value.h"
#include "platform/scene/model.h"

namespace homeroom::level_rules {
namespace {

constexpr size_t SeatsPerClassroom = 9;
constexpr size_t SeatsPerLunchTable = 6;
constexpr size_t CookCount = 5;
// CheckBuses compares these one by one with the level's buses, so the level must list its buses in
// this order.
constexpr std::array BusNumbers{1, 2, 4};
/// How far from the mesh a character's destination may lie.
constexpr float MaxDistanceFromMesh = 0.4F;

struct Roles {
    std::array<AreaId, 6> Classrooms;
    AreaId Cafeteria;
    AreaId Hallway;
    AreaId Wc;
    AreaId TeachersRoom;
    AreaId BusStop;
};

// Any school other than FirstSchool gets the School002 areas, so a further school needs its own
// branch here.
Roles RolesOf(SchoolId school) {
    using namespace AreaGlossary;
    if (school == SchoolGlossary::FirstSchool) {
        return {{Classroom1, Classroom2, Classroom3, Classroom4, Classroom5, Classroom6},
                Cafeteria1,
                Hallway1,
                WC1,
                TeachersRoom,
                BusStop};
    }
    return {{School002Classroom1, School002Classroom2, School002Classroom3, School002Classroom4, School002Classroom5,
             School002Classroom6},
            School002Cafeteria1,
            School002Hallway1,
            School002WC1,
            School002TeachersRoom,
            School002BusStop};
}

void Require(bool condition, std::string_view place, std::string_view rule) {
    if (!condition) throw json::JsonException(std::string(rule), std::string(place));
}

void Require(bool condition, const AreaLayout& area, std::string_view rule) {
    Require(condition, area.Id.Value(), rule);
}

// Each spot of the item repeats all its points: an item at 3 spots with 2 points counts as 6.
size_t PointCount(const ItemLayout& item) {
    return item.At.size() * item.Points.size();
}

size_t PointCount(const AreaLayout& area) {
    size_t count = 0;
    for (const ItemLayout& item : area.Items) {
        count += PointCount(item);
    }
    return count;
}

// A rectangle belongs to the side on which its center lies, and a center at exactly x = 0 counts
// as right. An area without walkable rectangles fails, since any_of is false for an empty list.
void CheckBothSides(const AreaLayout& area) {
    const auto isLeft = [](const GroundRect& rect) { return rect.Center().x < 0; };
    Require(std::ranges::any_of(area.Walkable, isLeft) && !std::ranges::all_of(area.Walkable, isLeft), area,
            "walkable rectangles lie on both sides of x = 0");
}

// Construction is optional, so its presence is tested before its site is read.
void CheckConstructable(const AreaLayout& area) {
    Require(area.Construction && !area.Construction->Site.empty(), area, "the area has a construction site");
}

void CheckClassroom(const AreaLayout& area) {
    CheckBothSides(area);
    CheckConstructable(area);
    // Seats are counted over all items, so nine desks with one point each pass, and so does one
    // item at 9 spots.
    Require(PointCount(area) == SeatsPerClassroom, area, "a classroom has nine seats");
    Require(area.StaffPlaces.size() == 1, area, "a classroom has one place for its teacher");
}

void CheckCafeteria(const AreaLayout& area) {
    CheckBothSides(area);
    const auto itemsWith = [&](size_t points) {
        return std::ranges::count_if(area.Items, [&](const ItemLayout& item) { return PointCount(item) == points; });
    };
    Require(itemsWith(CookCount) == 1, area, "exactly one serving table has a point per cook");
    // The 1 stands for the serving table found above. The sum matches only if each other item has
    // no points or exactly six: 2 items without points, 4 lunch tables and the serving table make
    // 7. One table with four seats would leave the sum one short.
    Require(itemsWith(0) + itemsWith(SeatsPerLunchTable) + 1 == std::ssize(area.Items), area,
            "a lunch table has six seats");
    Require(area.StaffPlaces.size() == CookCount && area.CookDisplayAnchors.size() == CookCount, area,
            "each cook has a place and a display");
}

void CheckBuses(const SpawnLayout& spawns, const AreaLayout& stop) {
    // The comparison covers length and order as well, so a missing, extra or swapped bus fails.
    Require(std::ranges::equal(spawns.Buses, BusNumbers, {}, &BusLayout::Id), "Spawns", "the buses are 1, 2 and 4");
    for (const int number : BusNumbers) {
        Require(std::ranges::count(stop.Items, number, &ItemLayout::Number) == 1, stop, "each bus is an item");
    }
}

// Compares the parts pairwise in their listed order, by shape, size and color only. Models with
// different numbers of parts never look alike, while a change in any other property of a part does
// not count as a difference.
bool LookAlike(const scene::Model& first, const scene::Model& second) {
    return std::ranges::equal(first.Parts, second.Parts, [](const scene::Part& a, const scene::Part& b) {
        return a.Shape == b.Shape && a.Size == b.Size && a.Color == b.Color;
    });
}

// Requests each stage's model and compares it with the one just before it. A look may therefore
// return later, as in A, B, A, but not twice in a row. The first stage has nothing to be compared
// with.
void CheckStages(const AreaLayout& area, const ItemLayout& item, scene::ModelLibrary& models) {
    const scene::Model* previous = nullptr;
    for (const int level : item.StageLevels) {
        const scene::Model& stage = models.Get(item.ModelAt(level));
        Require(!previous || !LookAlike(*previous, stage), area,
                fmt::format("{} shows nothing new", item.ModelAt(level)));
        previous = &stage;
    }
}

/// Tries the walks that the game will ask for.
class Walker {
public:
    // The mesh is baked once here and serves all visits of this walker. Each path starts at the
    // street's position.
    explicit Walker(const LevelLayout& level)
        : _mesh(level_geometry::WalkableGround(level)), _street(level.Spawns.Street.Position) {}

    void Visit(Vector3 target, std::string_view place) {
        const auto rule = [&](std::string_view fault) {
            return fmt::format("[{:.2f}, {:.2f}] {}", target.x, target.z, fault);
        };
        // The target is first snapped to the mesh, and the path then leads to the snapped point.
        // Require throws if there is none, so the dereference below has a value.
        const auto onMesh = _mesh.SamplePosition(target, MaxDistanceFromMesh);
        Require(onMesh.has_value(), place, rule("is too far from the walkable mesh"));
        Require(_mesh.CalculatePath(_street, *onMesh, _path), place, rule("cannot be reached from the street"));
    }

    // Spots are relative to the origin, which for an area is its position.
    void Visit(Vector3 origin, const std::vector<Spot>& spots, std::string_view place) {
        for (const Spot& spot : spots) {
            Visit(origin + spot.Position, place);
        }
    }

    void Visit(Vector3 origin, const std::vector<GroundRect>& rects, std::string_view place) {
        for (const GroundRect& rect : rects) {
            // Covers the rectangle with a grid whose points are at most MaxDistanceFromMesh apart
            // along each axis, edges included. A rectangle of 1.0 by 0.8 gets 3 by 2 steps, hence
            // 4 by 3 points.
            const glm::ivec3 steps = glm::ceil(rect.Size() / MaxDistanceFromMesh);
            for (int z = 0; z <= steps.z; ++z) {
                for (int x = 0; x <= steps.x; ++x) {
                    // Multiplying y by 0 keeps each point at the height of the rectangle's Min,
                    // and the divisor 1 leaves y out of the scaling.
                    Visit(origin + rect.Min + rect.Size() * Vector3(x, 0, z) / Vector3(steps.x, 1, steps.z), place);
                }
            }
        }
    }

private:
    nav::Mesh _mesh;
    Vector3 _street;
    nav::Path _path;
};

}  // namespace

void CheckStructure(const LevelLayout& level, SchoolId school) {
    for (const AreaLayout& area : level.Areas) {
        // Compares addresses: the lookup yields one object per id, so of two areas with the same
        // id at least one is not the object found. The checks below look areas up by id and rely
        // on this.
        Require(&level.Area(area.Id) == &area, area, "the area is listed twice");
    }
    const Roles roles = RolesOf(school);
    for (const AreaId id : roles.Classrooms) {
        CheckClassroom(level.Area(id));
    }
    CheckCafeteria(level.Area(roles.Cafeteria));
    CheckBothSides(level.Area(roles.Hallway));
    CheckConstructable(level.Area(roles.Hallway));
    CheckConstructable(level.Area(roles.TeachersRoom));
    Require(!level.Area(roles.TeachersRoom).StaffPlaces.empty(), roles.TeachersRoom.Value(), "teachers have a place");
    Require(PointCount(level.Area(roles.Wc)) > 0, roles.Wc.Value(), "the WC has an interaction point");
    for (const AreaId id : {roles.Cafeteria, roles.Wc, roles.BusStop}) {
        Require(level.Area(id).Queue.has_value(), id.Value(), "the area has a queue");
    }
    // Both exits have the same ids in either school, so they are not part of Roles.
    for (const AreaId id : {AreaGlossary::DespawnLocation1, AreaGlossary::DespawnLocation2}) {
        Require(level.Area(id).Items.empty(), id.Value(), "an exit has no items");
    }
    CheckBuses(level.Spawns, level.Area(roles.BusStop));
    Require(!level.Litter.Regions.empty() && !level.Litter.Models.empty(), "Litter", "litter has regions and models");
}

void CheckReachability(const LevelLayout& level) {
    Walker walker(level);
    for (const AreaLayout& area : level.Areas) {
        const std::string_view place = area.Id.Value();
        walker.Visit(area.Position, area.Walkable, place);
        walker.Visit(area.Position, area.StaffPlaces, place);
        if (area.Queue) walker.Visit(area.Position, area.Queue->Corners, place);
        for (const ItemLayout& item : area.Items) {
            walker.Visit(area.Position, item.InteractionPoints(), place);
        }
    }
    for (const BusLayout& bus : level.Spawns.Buses) {
        // Buses and litter regions are not relative to an area, so their origin is zero.
        walker.Visit({}, std::vector{bus.Doors[0], bus.Doors[1], bus.Doors[2], bus.Board}, "Spawns");
    }
    walker.Visit({}, level.Litter.Regions, "Litter");
}

void CheckModels(const LevelLayout& level, scene::ModelLibrary& models) {
    // Accepts any list whose elements have a Model. The returned model is ignored, because the
    // request itself is the test.
    const auto buildAll = [&](const auto& things) {
        for (const auto& thing : things) {
            models.Get(thing.Model);
        }
    };
    buildAll(level.Scenery);
    for (const std::string& litter : level.Litter.Models) {
        models.Get(litter);
    }
    for (const AreaLayout& area : level.Areas) {
        buildAll(area.Walls);
        buildAll(area.Props);
        if (area.Construction) {
            buildAll(area.Construction->Site);
            models.Get(area.Construction->Preview);
        }
        for (const ItemLayout& item : area.Items) {
            // Items have no single model to request. Their models depend on the level, so the
            // stage check requests them.
            CheckStages(area, item, models);
        }
    }
}

}  // namespace homeroom::level_rules
