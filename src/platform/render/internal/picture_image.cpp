/*
 * Converts between pictures and Qt images, with premultiplied alpha on both sides.
 */
#include "platform/render/internal/picture_image.h"

namespace homeroom::render {

QImage ToImage(const Picture& picture) {
    // The first image only borrows the picture's pixels; the conversion to another format gives
    // the result memory of its own.
    return QImage(picture.Pixels.data(), picture.Width, picture.Height, QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Picture FromImage(const QImage& image) {
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    Picture picture{.Width = rgba.width(), .Height = rgba.height()};
    picture.Pixels.reserve(static_cast<size_t>(picture.Width) * picture.Height * 4);
    // Going row by row leaves out whatever padding follows a scan line.
    for (int y = 0; y < rgba.height(); ++y) {
        const auto* row = rgba.constScanLine(y);
        picture.Pixels.insert(picture.Pixels.end(), row, row + static_cast<ptrdiff_t>(picture.Width) * 4);
    }
    return picture;
}

}  // namespace homeroom::render
