/*
 * Gives each tile of the sheet one slot, found by wrapping its coordinates, and notes there which
 * tile the slot now holds. `Claim` compares those notes with the tiles it wants and overwrites the
 * ones that differ, while `Forget` empties slots so that a later claim reports them again.
 */
#include "platform/render/internal/tile_ledger.h"

namespace homeroom::render {

TileLedger::TileLedger(int tileSize, glm::ivec2 textureSize)
    : _tileSize(tileSize), _slotCount(textureSize / tileSize), _slots(_slotCount.x * _slotCount.y) {}

// Wraps the lower corner alone, so the region must not cross the texture's edge; blocks from
// `Claim` never do.
Region TileLedger::Stored(const Region& region) const {
    const glm::ivec2 min = Wrap(region.Min, _slotCount * _tileSize);
    return {min, min + region.Size()};
}

std::vector<Region> TileLedger::Claim(const Region& wanted) {
    // Taking the remainder off first rounds down below zero too: with tiles of 64, pixel -10
    // becomes -64 and so tile -1, where plain division gives 0.
    const auto tileOf = [&](glm::ivec2 pixel) { return (pixel - Wrap(pixel, glm::ivec2(_tileSize))) / _tileSize; };
    const Region tiles{tileOf(wanted.Min), tileOf(wanted.Max - 1) + 1};
    std::vector<Region> missing;
    for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
        for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
            if (Slot({x, y}) == glm::ivec2(x, y)) continue;
            const Region block = GrowFrom({x, y}, tiles.Max);
            for (int row = block.Min.y; row < block.Max.y; ++row) {
                for (int column = block.Min.x; column < block.Max.x; ++column) {
                    // Marked at once, so that the scan passes over the rest of the block.
                    Slot({column, row}) = {column, row};
                }
            }
            missing.push_back({block.Min * _tileSize, block.Max * _tileSize});
        }
    }
    return missing;
}

void TileLedger::Forget(const Region& region) {
    for (auto& slot : _slots) {
        if (slot && region.Overlaps({*slot * _tileSize, (*slot + 1) * _tileSize})) slot.reset();
    }
}

void TileLedger::ForgetAll() {
    std::ranges::fill(_slots, std::nullopt);
}

std::optional<glm::ivec2>& TileLedger::Slot(glm::ivec2 tile) {
    const glm::ivec2 slot = Wrap(tile, _slotCount);
    return _slots[slot.y * _slotCount.x + slot.x];
}

bool TileLedger::Lacks(const Region& tiles) {
    for (int y = tiles.Min.y; y < tiles.Max.y; ++y) {
        for (int x = tiles.Min.x; x < tiles.Max.x; ++x) {
            if (Slot({x, y}) == glm::ivec2(x, y)) return false;
        }
    }
    return true;
}

Region TileLedger::GrowFrom(glm::ivec2 tile, glm::ivec2 limit) {
    // Stops at the next seam: with 10 slots, tile 7 may grow to 10, and tile -3 to 0.
    limit = glm::min(limit, tile - Wrap(tile, _slotCount) + _slotCount);
    glm::ivec2 end = tile + 1;
    while (end.x < limit.x && Lacks({{end.x, tile.y}, {end.x + 1, end.y}})) {
        ++end.x;
    }
    while (end.y < limit.y && Lacks({{tile.x, end.y}, {end.x, end.y + 1}})) {
        ++end.y;
    }
    return {tile, end};
}

}  // namespace homeroom::render
