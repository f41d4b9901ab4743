#pragma once

#include "platform/render/internal/gl_objects.h"

namespace homeroom::render {

struct Shaders {
    Shaders();

    /// Parts, into depth alone.
    Program Depth;
    /// Still parts under soft shadows. Alpha records how much sun reaches each pixel.
    Program Scenery;
    /// The kept picture and its depth, darkened where a moving shadow takes that sun away.
    Program Backdrop;
    /// Moving parts, under the shadows of both kinds.
    Program Moving;
    /// Moving parts that take little shadow, as figures do: only the scenery's falls on them.
    Program Figures;
};

}  // namespace homeroom::render
