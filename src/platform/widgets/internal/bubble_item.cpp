#include "platform/widgets/internal/bubble_item.h"

namespace homeroom::widgets {
namespace {

constexpr qreal ShadowDrop = 6;
/// The square that is the tail: its side, its corners' radius, and how far its centre sits above the body's edge.
constexpr qreal TailSide = 22;
constexpr qreal TailRadius = 4;
constexpr qreal TailRise = 2;

/// Where Qt's anchors find the middle of an item so wide: half a unit on for an odd whole width.
qreal AnchoredMiddle(qreal width) {
    return int(width) % 2 != 0 ? (width + 1) / 2 : width / 2;
}

}  // namespace

BubbleItem::BubbleItem(QQuickItem* parent) : RectanglesItem(parent) {
    RedrawOn(this, &BubbleItem::colorChanged, &BubbleItem::shadowColorChanged, &BubbleItem::radiusChanged,
             &BubbleItem::tailChanged);
}

std::vector<RoundedRectangle> BubbleItem::Rectangles() const {
    const QSizeF body(width(), height() - _tail);
    const QSizeF tail(TailSide, TailSide);
    const QPointF tailAt(AnchoredMiddle(body.width()) - TailSide / 2, body.height() - TailRise - TailSide / 2);
    return {
        RoundedRectangle{true, ItemPlace({0, ShadowDrop}), body, _radius, _shadowColor},
        RoundedRectangle{true, ItemPlace(tailAt, 45, {TailSide / 2, TailSide / 2}), tail, TailRadius, _color},
        RoundedRectangle{true, {}, body, _radius, _color},
    };
}

}  // namespace homeroom::widgets
