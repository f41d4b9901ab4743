#include "platform/render/internal/picture_image.h"

#include "platform/base/error_log.h"
#include "platform/render/model_picture.h"
#include "platform/scene/model.h"

namespace homeroom::render {

QImage ToImage(const Picture& picture) {
    return QImage(picture.Pixels.data(), picture.Width, picture.Height, QImage::Format_RGBA8888_Premultiplied)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage PaintModel(const QString& reference, QSize pixels) {
    QImage image;
    error_log::Guarded([&] {
        image = ToImage(
            DrawModel(scene::ModelLibrary::Shipped(), reference.toStdString(), pixels.width(), pixels.height()));
    });
    return image;
}

}  // namespace homeroom::render
