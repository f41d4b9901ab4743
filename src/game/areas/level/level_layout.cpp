/*
 * Checks the parts of a layout and works out what an item looks like and where its points lie. The
 * other methods build on the rules in `Validate`: `FocusPoint` divides by the number of pieces,
 * and `ModelAt` needs a first stage at level 1.
 */
#include "game/areas/level/level_layout.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "platform/base/errors.h"

namespace homeroom {

void ItemLayout::Validate() const {
    json::Require(Number >= 1, "item numbers start at 1");
    json::Require(!At.empty(), "an item has at least one piece");
    json::Require(StageLevels.size() >= 3, "an item has at least three stages");
    json::Require(StageLevels.front() == 1, "the first stage shows from level 1");
    // Searches for a neighbouring pair that does not rise, so 1, 5, 5 is refused.
    json::Require(std::ranges::adjacent_find(StageLevels, std::greater_equal()) == StageLevels.end(),
                  "each stage starts at a higher level than the one before");
}

std::string ItemLayout::ModelAt(int level) const {
    // Counts the stages that start at or below the level: with 1, 5, 15, level 4 gives stage 1 and
    // level 5 gives stage 2.
    const auto stage = std::ranges::upper_bound(StageLevels, std::max(level, 1)) - StageLevels.begin();
    return fmt::format("{} stage={}", Model, stage);
}

Prop ItemLayout::LookAt(int level) const {
    Prop look{ModelAt(level), At};
    // With four pieces, level 0 shows one, level 2 shows two and level 9 shows all four.
    if (Grows) look.At.resize(std::clamp(level, 1, static_cast<int>(At.size())));
    return look;
}

Vector3 ItemLayout::FocusPoint() const {
    Vector3 sum{};
    // Includes pieces that a growing item doesn't show yet, so the focus stays the same at every
    // level.
    for (const Spot& piece : At) {
        sum += piece.Position;
    }
    return sum / static_cast<float>(At.size());
}

std::vector<Spot> ItemLayout::InteractionPoints() const {
    std::vector<Spot> points;
    // Pieces form the outer loop, so the first n pieces own the first n * `PointsPerLevel()`
    // indices.
    for (const Spot& piece : At) {
        for (const Spot& point : Points) {
            points.push_back(piece.Place(point));
        }
    }
    return points;
}

void WallLayout::Validate() const {
    const Vector3 run = To.Position - From.Position;
    json::Require((run.x > 0 && run.z == 0) || (run.x == 0 && run.z > 0), "a wall runs towards +X or +Z");
}

void QueueLayout::Validate() const {
    json::Require(Corners.size() >= 2, "a queue has at least two corners");
    json::Require(SlotDistance > 0, "a queue's slots lie apart");
}

void AreaLayout::Validate() const {
    json::Require(!Walkable.empty(), "an area has a walkable rectangle");
    for (const ItemLayout& item : Items) {
        // `Item` returns the first match, so a repeated number yields another element's address.
        json::Require(&Item(item.Number) == &item, fmt::format("item {} is listed twice", item.Number));
    }
}

const ItemLayout& AreaLayout::Item(int number) const {
    const auto item = std::ranges::find(Items, number, &ItemLayout::Number);
    if (item == Items.end()) throw ArgumentOutOfRangeException(fmt::format("{} has no item {}", Id.Value(), number));
    return *item;
}

const AreaLayout& LevelLayout::Area(AreaId id) const {
    const auto area = std::ranges::find(Areas, id, &AreaLayout::Id);
    if (area == Areas.end()) throw ArgumentOutOfRangeException(fmt::format("the level has no area {}", id.Value()));
    return *area;
}

}  // namespace homeroom
