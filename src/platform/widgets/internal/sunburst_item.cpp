#include "platform/widgets/internal/sunburst_item.h"

namespace homeroom::widgets {
namespace {

constexpr int Rays = 12;
/// Of the burst's size: how wide a ray is, and how much shorter every other one.
constexpr qreal RayWidth = 0.1;
constexpr qreal ShortRayInset = 0.07;
/// Where a ray has taken on its middle colour, from the centre.
constexpr qreal MidColorAt = 0.4;

}  // namespace

SunburstItem::SunburstItem(QQuickItem* parent) : RectanglesItem(parent) {
    RedrawOn(this, &SunburstItem::sizeChanged, &SunburstItem::colorChanged, &SunburstItem::midColorChanged,
             &SunburstItem::fadeColorChanged);
}

std::vector<RoundedRectangle> SunburstItem::Rectangles() const {
    std::vector<RoundedRectangle> rays(Rays);
    for (int i = 0; i < Rays; ++i) {
        const qreal top = i % 2 * _size * ShortRayInset;
        const QSizeF size(_size * RayWidth, _size / 2 - top);
        // Each turns about the middle of its lower end, which is the burst's centre.
        const QPointF bottom(size.width() / 2, size.height());
        rays[i] = {true,      ItemPlace({(_size - size.width()) / 2, top}, 360.0 * i / Rays, bottom),
                   size,      size.width() / 2,
                   Qt::white, {{0, _fadeColor}, {MidColorAt, _midColor}, {1, _color}}};
    }
    return rays;
}

}  // namespace homeroom::widgets
