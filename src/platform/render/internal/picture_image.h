/*
 * Declares the conversions between pictures and Qt images, one each way.
 */
#pragma once

#include <QImage>

#include "platform/render/picture.h"

namespace homeroom::render {

QImage ToImage(const Picture& picture);
Picture FromImage(const QImage& image);

}  // namespace homeroom::render
