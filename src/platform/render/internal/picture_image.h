#pragma once

#include <QImage>

#include "platform/render/picture.h"

namespace homeroom::render {

QImage ToImage(const Picture& picture);

/// A shipped model for a panel, as `DrawModel` draws it. A faulty model is logged and gives a null image.
QImage PaintModel(const QString& reference, QSize pixels);

}  // namespace homeroom::render
