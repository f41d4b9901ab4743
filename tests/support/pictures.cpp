/*
 * Compares two pictures pixel by pixel within a rectangle cut to the bounds of the first, whose
 * width also gives the offsets into both, so they must be of one size.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>

namespace homeroom {

int PixelsApart(const render::Picture& a, const render::Picture& b, const Rect& inside, int levels) {
    int apart = 0;
    const int left = std::max(0, int(inside.X));
    const int top = std::max(0, int(inside.Y));
    const int right = std::min(a.Width, int(inside.X + inside.Width));
    const int bottom = std::min(a.Height, int(inside.Y + inside.Height));
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            // At width 10, pixel (3, 2) starts at 4 * 23 = 92; 92 to 94 are compared, the fourth
            // byte is not.
            const size_t at = 4 * (size_t(y) * size_t(a.Width) + size_t(x));
            for (size_t channel = at; channel < at + 3; ++channel)
                if (std::abs(int(a.Pixels[channel]) - int(b.Pixels[channel])) > levels) {
                    ++apart;
                    break;
                }
        }
    return apart;
}

}  // namespace homeroom
