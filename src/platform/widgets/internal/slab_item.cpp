#include "platform/widgets/internal/slab_item.h"

#include <QSGTransformNode>
#include <array>

#include <private/qquickitem_p.h>
#include <private/qsgadaptationlayer_p.h>
#include <private/qsgcontext_p.h>

namespace homeroom::widgets {
namespace {

/// How far below the slab its shadow falls.
constexpr qreal ShadowDrop = 8;
/// Where the face's light has faded into its colour, from the top.
constexpr qreal LightFades = 0.6;

struct Layer {
    bool Shown = false;
    QRectF Place;
    qreal Radius = 0;
    QColor Color = Qt::white;
    QGradientStops Stops;
};

/// Sets up a rectangle node as a `Rectangle` item without a border sets up its own.
void Shape(QSGInternalRectangleNode& node, const Layer& layer) {
    node.setRect(QRectF(QPointF(), layer.Place.size()));
    node.setColor(layer.Color);
    node.setPenWidth(0);
    node.setRadius(layer.Radius);
    node.setAntialiasing(layer.Radius != 0);
    node.setGradientStops(layer.Stops);
    node.setGradientVertical(true);
    node.update();
}

}  // namespace

SlabItem::SlabItem(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    for (auto changed : {&SlabItem::colorChanged, &SlabItem::litColorChanged, &SlabItem::lipColorChanged,
                         &SlabItem::radiusChanged, &SlabItem::lipChanged, &SlabItem::rimChanged,
                         &SlabItem::rimColorChanged, &SlabItem::shadowedChanged, &SlabItem::shadowColorChanged})
        connect(this, changed, this, &QQuickItem::update);
}

void SlabItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size()) update();
}

QSGNode* SlabItem::updatePaintNode(QSGNode* node, UpdatePaintNodeData*) {
    const qreal w = width();
    const qreal h = height();
    const QRectF outline(-_rim, -_rim, w + 2 * _rim, h + 2 * _rim);
    const qreal lipHeight = std::min(h, 2 * _radius + _lip);
    const std::array layers{
        Layer{_shadowed, outline.translated(0, ShadowDrop), _radius + _rim, _shadowColor},
        Layer{_rim > 0, outline, _radius + _rim, _rimColor},
        // Only the strip that shows below the face, which spares large cards a second coat.
        Layer{true, QRectF(0, h - lipHeight, w, lipHeight), _radius, _lipColor},
        Layer{true, QRectF(0, 0, w, h - _lip), _radius, Qt::white, {{0, _litColor}, {LightFades, _color}}},
    };

    if (!node) {
        node = new QSGNode;
        for (std::size_t i = 0; i < layers.size(); ++i)
            node->appendChildNode(new QSGTransformNode);
    }
    auto* place = static_cast<QSGTransformNode*>(node->firstChild());
    for (const Layer& layer : layers) {
        // Each layer sits in a node of its own, placed as an item would be, so that it is drawn to the same pixels.
        QMatrix4x4 matrix;
        matrix.translate(float(layer.Place.x()), float(layer.Place.y()));
        if (place->matrix() != matrix) place->setMatrix(matrix);
        auto* shape = static_cast<QSGInternalRectangleNode*>(place->firstChild());
        const bool drawn =
            layer.Shown && layer.Place.width() > 0 && layer.Place.height() > 0 && layer.Color.alpha() > 0;
        if (!drawn) {
            delete shape;
        } else {
            if (!shape) {
                shape = QQuickItemPrivate::get(this)->sceneGraphContext()->createInternalRectangleNode();
                place->appendChildNode(shape);
            }
            Shape(*shape, layer);
        }
        place = static_cast<QSGTransformNode*>(place->nextSibling());
    }
    return node;
}

}  // namespace homeroom::widgets
