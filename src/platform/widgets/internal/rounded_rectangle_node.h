#pragma once

#include <QSGGeometryNode>

namespace homeroom::widgets {

struct RoundedRectangle;

/// Draws a rounded rectangle with Qt's public scene graph: rows of coloured vertices from top to bottom, each a soft
/// left edge, the body and a soft right edge, with a soft edge above the first row and below the last. The soft edge is
/// a pixel wide, half inside the outline and half outside, as Qt's `Rectangle` draws it; a square rectangle has none.
class RoundedRectangleNode final : public QSGGeometryNode {
public:
    RoundedRectangleNode();

    /// `pixelsPerUnit` is how large a unit of the rectangle is on the screen, for the width of the soft edge.
    void Shape(const RoundedRectangle& rectangle, qreal pixelsPerUnit);

private:
    QSGGeometry _geometry;
};

}  // namespace homeroom::widgets
