#pragma once

#include <string_view>

#include "platform/render/picture.h"

namespace homeroom::scene {
class ModelLibrary;
struct Model;
}  // namespace homeroom::scene

namespace homeroom::render {

/// A model that is ready to have its picture drawn. It belongs to its library.
struct Sitter {
    const scene::Model* Model = nullptr;
    /// Seconds into a figure's bored gesture.
    float BoredFor = 0;
};

/// `reference` is a model's name with any arguments and line options: "table paint=red yaw=30". A figure stands at
/// ease, or, with " bored=SECONDS" at the very end, that far into its bored gesture. Throws `ContentException`.
Sitter FindSitter(scene::ModelLibrary& models, std::string_view reference);

/// Draws a model so that it fills a transparent picture, without OpenGL. Any thread may call it.
Picture DrawModel(const Sitter& sitter, int width, int height);

}  // namespace homeroom::render
