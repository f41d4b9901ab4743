#include "platform/widgets/internal/rectangles_item.h"

#include <QQuickWindow>
#include <QSGTransformNode>
#include <algorithm>

#include "platform/widgets/internal/rounded_rectangle_node.h"
#include "platform/widgets/internal/stage_state.h"

namespace homeroom::widgets {

RectanglesItem::RectanglesItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void RectanglesItem::componentComplete() {
    QQuickItem::componentComplete();
    _stage = &StageState::Of(*this);
    // A resized window scales the interface anew, and edges made soft for the old scale would show.
    connect(_stage, &StageState::scaleChanged, this, [this] {
        if (PixelsPerUnit() != _shapedFor) update();
    });
}

/// The stage's scale, and never an item's own or that of what holds it: a panel opens from nothing and overshoots, and
/// nothing shapes its items again as it grows. An edge made soft for such a passing size would cover the screen, or
/// show once it has passed.
qreal RectanglesItem::PixelsPerUnit() const {
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    return ratio * (_stage ? _stage->Scale() : 1);
}

void RectanglesItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* RectanglesItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const std::vector<RoundedRectangle> rectangles = Rectangles();
    const auto drawn = [](const RoundedRectangle& rectangle) {
        return rectangle.Shown && rectangle.Size.width() > 0 && rectangle.Size.height() > 0 &&
               rectangle.Color.alpha() > 0;
    };
    // Only what is drawn has nodes, as a hidden item has none in the tree: the renderer visits every node.
    const auto count = int(std::count_if(rectangles.begin(), rectangles.end(), drawn));
    if (!node) node = new QSGNode;
    if (node->childCount() != count) {
        while (QSGNode* child = node->firstChild())
            delete child;
        while (node->childCount() < count)
            node->appendChildNode(NewRectangleNode());
    }
    auto* place = static_cast<QSGTransformNode*>(node->firstChild());
    const qreal pixels = _shapedFor = PixelsPerUnit();
    for (const RoundedRectangle& rectangle : rectangles) {
        if (!drawn(rectangle)) continue;
        Shape(*place, rectangle, pixels);
        place = static_cast<QSGTransformNode*>(place->nextSibling());
    }
    return node;
}

QSGTransformNode* NewRectangleNode() {
    auto* place = new QSGTransformNode;
    place->appendChildNode(new RoundedRectangleNode);
    return place;
}

void Shape(QSGTransformNode& node, const RoundedRectangle& rectangle, qreal pixelsPerUnit) {
    if (node.matrix() != rectangle.Place) node.setMatrix(rectangle.Place);
    static_cast<RoundedRectangleNode*>(node.firstChild())->Shape(rectangle, pixelsPerUnit);
}

QMatrix4x4 ItemPlace(QPointF position, qreal degrees, QPointF origin) {
    QMatrix4x4 matrix;
    if (position.x() != 0 || position.y() != 0) matrix.translate(float(position.x()), float(position.y()));
    if (degrees != 0) {
        matrix.translate(float(origin.x()), float(origin.y()));
        matrix.rotate(float(degrees), 0, 0, 1);
        matrix.translate(float(-origin.x()), float(-origin.y()));
    }
    return matrix;
}

}  // namespace homeroom::widgets
