#pragma once

#include <cstdint>
#include <vector>

namespace homeroom::render {

/// Rows from the top; four bytes a pixel, red first, with premultiplied alpha.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

}  // namespace homeroom::render
