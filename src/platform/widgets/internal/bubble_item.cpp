#include "platform/widgets/internal/bubble_item.h"

#include <array>

#include "platform/widgets/internal/rectangle_nodes.h"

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

BubbleItem::BubbleItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (auto changed : {&BubbleItem::colorChanged, &BubbleItem::shadowColorChanged, &BubbleItem::radiusChanged,
                         &BubbleItem::tailChanged})
        connect(this, changed, this, &QQuickItem::update);
}

void BubbleItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* BubbleItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const QSizeF body(width(), height() - _tail);
    const QSizeF tail(TailSide, TailSide);
    const QPointF tailAt(AnchoredMiddle(body.width()) - TailSide / 2, body.height() - TailRise - TailSide / 2);
    const std::array parts{
        RoundedRectangle{true, ItemPlace({0, ShadowDrop}), body, _radius, _shadowColor},
        RoundedRectangle{true, ItemPlace(tailAt, 45, {TailSide / 2, TailSide / 2}), tail, TailRadius, _color},
        RoundedRectangle{true, {}, body, _radius, _color},
    };
    return UpdateRectangleNodes(*this, node, parts);
}

}  // namespace homeroom::widgets
