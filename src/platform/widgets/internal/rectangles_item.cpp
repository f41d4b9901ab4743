#include "platform/widgets/internal/rectangles_item.h"

#include <QSGTransformNode>
#include <algorithm>

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>

namespace homeroom::widgets {
namespace {

/// Sets up a rectangle node as a `Rectangle` item without a border sets up its own.
void ShapeRectangle(QSGInternalRectangleNode& node, const RoundedRectangle& rectangle) {
    node.setRect(QRectF(QPointF(), rectangle.Size));
    node.setColor(rectangle.Color);
    node.setPenWidth(0);
    node.setRadius(rectangle.Radius);
    node.setAntialiasing(rectangle.Radius != 0);
    node.setGradientStops(rectangle.Stops);
    node.setGradientVertical(true);
    node.update();
}

}  // namespace

RectanglesItem::RectanglesItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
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
            node->appendChildNode(NewRectangleNode(*this));
    }
    auto* place = static_cast<QSGTransformNode*>(node->firstChild());
    for (const RoundedRectangle& rectangle : rectangles) {
        if (!drawn(rectangle)) continue;
        Shape(*place, rectangle);
        place = static_cast<QSGTransformNode*>(place->nextSibling());
    }
    return node;
}

QSGTransformNode* NewRectangleNode(QQuickItem& item) {
    auto* place = new QSGTransformNode;
    place->appendChildNode(QQuickItemPrivate::get(&item)->sceneGraphContext()->createInternalRectangleNode());
    return place;
}

void Shape(QSGTransformNode& node, const RoundedRectangle& rectangle) {
    if (node.matrix() != rectangle.Place) node.setMatrix(rectangle.Place);
    ShapeRectangle(*static_cast<QSGInternalRectangleNode*>(node.firstChild()), rectangle);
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
