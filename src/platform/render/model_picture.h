#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace homeroom::scene {
class ModelLibrary;
}

namespace homeroom::render {

/// Rows from the top; four bytes a pixel, red first, with premultiplied alpha.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};

/// Draws a model so that it fills a transparent picture, without OpenGL. Throws `ContentException`.
/// `reference` is a model's name with any arguments and line options: "table paint=red yaw=30".
Picture DrawModel(scene::ModelLibrary& models, std::string_view reference, int width, int height);

}  // namespace homeroom::render
