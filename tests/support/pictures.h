#pragma once

#include "platform/math/geometry.h"
#include "platform/render/picture.h"

namespace homeroom {

/// How many pixels inside the rectangle differ by more than `levels` in a channel.
int PixelsApart(const render::Picture& a, const render::Picture& b, const Rect& inside, int levels);

}  // namespace homeroom
