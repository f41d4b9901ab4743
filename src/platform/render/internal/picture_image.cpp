#include "platform/render/internal/picture_image.h"

namespace homeroom::render {

QImage ToImage(const Picture& picture) {
    return QImage(picture.Pixels.data(), picture.Width, picture.Height, QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace homeroom::render
