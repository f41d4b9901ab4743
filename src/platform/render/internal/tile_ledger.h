#pragma once

#include <optional>
#include <vector>

#include "platform/render/internal/projection.h"

namespace homeroom::render {

/// Knows which tiles of an endless sheet a texture holds. The sheet wraps round the texture, so nothing is ever moved.
class TileLedger {
public:
    TileLedger(int tileSize, glm::ivec2 textureSize);

    /// Where the texture keeps a region of the sheet that `Claim` gave.
    Region Stored(const Region& region) const;
    /// What must be drawn for the texture to hold `wanted`, in few regions, none of which wraps. From now on it counts
    /// as held.
    std::vector<Region> Claim(const Region& wanted);
    void Forget(const Region& region);
    void ForgetAll();

private:
    std::optional<glm::ivec2>& Slot(glm::ivec2 tile);
    bool Lacks(const Region& tiles);
    Region GrowFrom(glm::ivec2 tile, glm::ivec2 limit);

    int _tileSize;
    glm::ivec2 _slotCount;
    std::vector<std::optional<glm::ivec2>> _slots;
};

/// The remainder that is never negative.
inline glm::ivec2 Wrap(glm::ivec2 value, glm::ivec2 period) {
    return (value % period + period) % period;
}

}  // namespace homeroom::render
