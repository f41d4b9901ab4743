/*
 * Builds the layout of one school at one prestige level from JSON. Expand works on the raw JSON
 * first: it merges room templates into the areas and fills the placeholders, so the typed read
 * gets the merged result. The typed level is then changed in place: openings are cut into the
 * walls at the doors, and scenery meant for other prestige levels is dropped. The structure check
 * comes last and so judges the level as the caller will receive it.
 */
#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/core.h>

#include "game/areas/level/level_layout.h"
#include "game/areas/level/level_rules.h"
#include "platform/json/content.h"
#include "platform/text/strings.h"

namespace homeroom {
namespace {

constexpr float DoorWidth = 1.9F;
constexpr float Tolerance = 0.01F;

// Recurses through arrays and objects and rewrites string values only. Member keys, numbers and
// booleans stay as they are.
void FillIn(json::Value& value, std::string_view placeholder, std::string_view filling) {
    if (value.IsString()) {
        value = text::Replace(value.AsString(), placeholder, filling);
    } else if (value.IsArray()) {
        for (json::Value& element : value.AsArray()) {
            FillIn(element, placeholder, filling);
        }
    } else if (value.IsObject()) {
        for (json::Member& member : value.AsObject()) {
            FillIn(member.Value, placeholder, filling);
        }
    }
}

std::optional<std::string> Take(json::Value& object, std::string_view key) {
    if (!object.Contains(key)) return std::nullopt;
    std::string text = object[key].AsString();
    object.Remove(key);
    return text;
}

/// Adds the keys that the area leaves out from its template, which may itself have one.
void ApplyTemplate(json::Value& area) {
    // Take removes the key before the merge, so a template's own "Template" counts as left out, is
    // copied in and drives the next round. Keys already present win, so the area beats its
    // template, and that template beats the one it names.
    while (const auto name = Take(area, "Template")) {
        json::ReadAsset(fmt::format("levels/rooms/{}.json", *name), [&](std::string_view text) {
            json::Value room = json::Parse(text);
            for (json::Member& member : room.AsObject()) {
                if (!area.Contains(member.Key)) area.Set(member.Key, std::move(member.Value));
            }
        });
    }
}

json::Value Expand(json::Value level, int prestigeLevel) {
    for (json::Value& area : level["Areas"].AsArray()) {
        ApplyTemplate(area);
        // Runs after the merge, so a theme may come from a template. The style and the prestige
        // level are filled in later over the whole level, so a theme's text may itself contain
        // "{style}" or "{prestige}".
        if (const auto theme = Take(area, "Theme")) FillIn(area, "{theme}", *theme);
    }
    if (const auto style = Take(level, "Style")) FillIn(level, "{style}", *style);
    FillIn(level, "{prestige}", std::to_string(prestigeLevel));
    return level;
}

void CutDoor(std::vector<WallLayout>& walls, Vector3 door) {
    std::vector<WallLayout> remains;
    for (const WallLayout& wall : walls) {
        const Vector3 start = wall.From.Position;
        const Vector3 direction = glm::normalize(wall.To.Position - start);
        // The clamp gives the point of the wall nearest to the door. A door more than Tolerance
        // away from it belongs to another wall, and this wall is kept whole.
        const float along = std::clamp(glm::dot(door - start, direction), 0.0F, wall.Length());
        if (glm::distance(start + direction * along, door) > Tolerance) {
            remains.push_back(wall);
            continue;
        }
        // Drops pieces that are tiny or of negative length, as happens when a door is near a
        // corner. With a wall of length 5, a door at 2.5 leaves 0 to 1.55 and 3.45 to 5; a door at
        // 0.5 leaves only 1.45 to 5.
        const auto keep = [&](float from, float to) {
            if (to - from < Tolerance) return;
            remains.push_back({{start + direction * from}, {start + direction * to}, wall.Model, wall.Face});
        };
        keep(0, along - DoorWidth / 2);
        keep(along + DoorWidth / 2, wall.Length());
    }
    walls = std::move(remains);
}

void CutDoors(std::vector<AreaLayout>& areas) {
    for (const AreaLayout& owner : areas) {
        for (const Spot& door : owner.Doors) {
            for (AreaLayout& area : areas) {
                // Positions are relative to their own area, so the door is moved into the frame of
                // the area being cut. Trying every area opens both walls where two neighbours each
                // have one at the door.
                CutDoor(area.Walls, owner.Position + door.Position - area.Position);
            }
        }
    }
}

}  // namespace

LevelLayout LoadLevelLayout(SchoolId school, int prestigeLevel) {
    LevelLayout level;
    json::ReadAsset(fmt::format("levels/{}.json", school.Value()), [&](std::string_view text) {
        json::Require(prestigeLevel >= 1 && prestigeLevel <= PrestigeLevelCount, "there is no such prestige level");
        level = json::Read<LevelLayout>(Expand(json::Parse(text), prestigeLevel), {.RequireNamedEnums = true});
        CutDoors(level.Areas);
        // Both bounds are inclusive: a prop with From 2 and Until 3 stays at levels 2 and 3.
        std::erase_if(level.Scenery,
                      [&](const SceneryProp& prop) { return prestigeLevel < prop.From || prestigeLevel > prop.Until; });
        level_rules::CheckStructure(level, school);
    });
    return level;
}

}  // namespace homeroom
