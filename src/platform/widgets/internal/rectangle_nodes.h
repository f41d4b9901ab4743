#pragma once

#include <QColor>
#include <QGradientStops>
#include <QSizeF>
#include <span>

#include <QMatrix4x4>

class QQuickItem;
class QSGNode;

namespace homeroom::widgets {

/// A rounded rectangle as Qt's `Rectangle` item without a border draws it, placed as that item would be.
struct RoundedRectangle {
    bool Shown = true;
    /// What the item's own node would hold: its position, rotation and scale.
    QMatrix4x4 Place;
    QSizeF Size;
    qreal Radius = 0;
    QColor Color = Qt::white;
    /// Top to bottom; they take the colour's place.
    QGradientStops Stops;
};

/// The node of an item that draws several rectangles: a transform node for each that shows, in the order given, with
/// Qt's own rectangle node inside. Drawn to the same pixels as the rectangle items were, with a fraction of their
/// objects.
QSGNode* UpdateRectangleNodes(QQuickItem& item, QSGNode* node, std::span<const RoundedRectangle> rectangles);

/// The transform of an item at `position`, turned by `degrees` about `origin`, as Qt computes it.
QMatrix4x4 ItemPlace(QPointF position, qreal degrees = 0, QPointF origin = {});

}  // namespace homeroom::widgets
