#pragma once

#include <string_view>

#include "platform/render/picture.h"

namespace homeroom::scene {
class ModelLibrary;
}

namespace homeroom::render {

/// Draws a model so that it fills a transparent picture, without OpenGL. Throws `ContentException`.
/// `reference` is a model's name with any arguments and line options: "table paint=red yaw=30".
/// A figure stands at ease, or, with " bored=SECONDS" at the very end, that far into its bored gesture.
Picture DrawModel(scene::ModelLibrary& models, std::string_view reference, int width, int height);

}  // namespace homeroom::render
