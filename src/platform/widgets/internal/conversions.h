#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <string_view>

#include "platform/math/color.h"
#include "platform/math/geometry.h"

namespace homeroom::widgets {

/// Every digit of the number, for a key that must tell any two values apart.
inline QString ExactText(qreal value) {
    return QString::number(value, 'g', 17);
}

inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text);
}

inline QPointF ToQt(Vector2 point) {
    return {point.x, point.y};
}

inline QColor ToQt(Color color) {
    // Easing that overshoots takes channels out of range.
    const glm::vec4 c = glm::clamp(glm::vec4(color.R, color.G, color.B, color.A), 0.0F, 1.0F);
    return QColor::fromRgbF(c.r, c.g, c.b, c.a);
}

inline Vector2 FromQt(QPointF point) {
    return {point.x(), point.y()};
}

inline Rect FromQt(const QRectF& rect) {
    return {float(rect.x()), float(rect.y()), float(rect.width()), float(rect.height())};
}

inline Color FromQt(const QColor& color) {
    return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
}

}  // namespace homeroom::widgets
