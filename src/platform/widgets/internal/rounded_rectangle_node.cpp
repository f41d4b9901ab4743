#include "platform/widgets/internal/rounded_rectangle_node.h"

#include <QSGVertexColorMaterial>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/widgets/internal/rectangles_item.h"

namespace homeroom::widgets {
namespace {

/// A quarter circle of this radius in pixels, or less, is drawn with this many segments; larger ones with more.
constexpr float PixelsPerSegment = 1.5F;
constexpr int MostSegments = 24;

QColor GradientAt(const RoundedRectangle& rectangle, qreal at) {
    const QGradientStops& stops = rectangle.Stops;
    if (stops.isEmpty()) return rectangle.Color;
    if (at <= stops.front().first) return stops.front().second;
    for (qsizetype i = 1; i < stops.size(); ++i) {
        if (at > stops[i].first) continue;
        const auto& [from, a] = stops[i - 1];
        const auto& [to, b] = stops[i];
        const auto t = float(to > from ? (at - from) / (to - from) : 1);
        const auto mix = [t](float x, float y) { return x + (y - x) * t; };
        return QColor::fromRgbF(mix(a.redF(), b.redF()), mix(a.greenF(), b.greenF()), mix(a.blueF(), b.blueF()),
                                mix(a.alphaF(), b.alphaF()));
    }
    return stops.back().second;
}

/// Premultiplied, as the material blends; the outer vertices of the soft edge are clear.
void Set(QSGGeometry::ColoredPoint2D& vertex, QPointF at, QColor color, bool outer) {
    const float alpha = outer ? 0 : color.alphaF();
    const auto byte = [](float value) { return uchar(std::lround(value * 255)); };
    vertex.set(float(at.x()), float(at.y()), byte(color.redF() * alpha), byte(color.greenF() * alpha),
               byte(color.blueF() * alpha), byte(alpha));
}

/// A row of the outline: its height, how far its ends are in from the sides, and the outward normal of its left end
/// (the right end's mirrors it).
struct Row {
    float Y;
    float Inset;
    QPointF Normal;
};

/// The top corners' rows, then one at each stop of the gradient on the straight sides, where it changes course, then
/// the bottom corners'. A square rectangle has one row at the top and one at the bottom.
std::vector<Row> Rows(const RoundedRectangle& rectangle, float radius, int segments) {
    const auto height = float(rectangle.Size.height());
    const auto corner = [&](int i, bool top) {
        const float angle = segments > 0 ? std::numbers::pi_v<float> / 2 * float(i) / float(segments) : 0;
        const float fromEdge = radius - radius * std::cos(angle);
        const float normal = top ? -std::cos(angle) : std::cos(angle);
        return Row{top ? fromEdge : height - fromEdge, radius - radius * std::sin(angle), {-std::sin(angle), normal}};
    };
    std::vector<Row> rows;
    for (int i = 0; i <= segments; ++i)
        rows.push_back(corner(i, true));
    for (const auto& [at, color] : rectangle.Stops)
        if (const auto y = float(at) * height; y > radius && y < height - radius) rows.push_back({y, 0, {-1, 0}});
    for (int i = segments; i >= 0; --i)
        rows.push_back(corner(i, false));
    return rows;
}

}  // namespace

RoundedRectangleNode::RoundedRectangleNode() : _geometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0, 0) {
    _geometry.setDrawingMode(QSGGeometry::DrawTriangles);
    setGeometry(&_geometry);
    setMaterial(new QSGVertexColorMaterial);
    setFlag(OwnsMaterial);
}

void RoundedRectangleNode::Shape(const RoundedRectangle& rectangle, qreal pixelsPerUnit) {
    const auto width = float(rectangle.Size.width());
    const auto height = float(rectangle.Size.height());
    const float radius = std::clamp(float(rectangle.Radius), 0.0F, std::min(width, height) / 2);
    const auto pixels = float(std::max(pixelsPerUnit, 1e-3));
    const float soft = radius > 0 ? 0.5F / pixels : 0;
    const int segments =
        radius > 0 ? std::clamp(int(std::ceil(radius * pixels / PixelsPerSegment)), 2, MostSegments) : 0;
    const std::vector<Row> rows = Rows(rectangle, radius, segments);

    const int count = int(rows.size());
    if (_geometry.vertexCount() != 4 * count) _geometry.allocate(4 * count, 6 * (3 * (count - 1) + 2));
    QSGGeometry::ColoredPoint2D* vertex = _geometry.vertexDataAsColoredPoint2D();
    for (const Row& row : rows) {
        const QColor color = GradientAt(rectangle, height > 0 ? row.Y / height : 0);
        const QPointF left(row.Inset, row.Y);
        const QPointF right(width - row.Inset, row.Y);
        const QPointF mirrored(-row.Normal.x(), row.Normal.y());
        Set(*vertex++, left + row.Normal * soft, color, true);
        Set(*vertex++, left - row.Normal * soft, color, false);
        Set(*vertex++, right - mirrored * soft, color, false);
        Set(*vertex++, right + mirrored * soft, color, true);
    }
    quint16* index = _geometry.indexDataAsUShort();
    const auto quad = [&index](int a, int b, int c, int d) {
        for (const int corner : {a, b, c, a, c, d})
            *index++ = quint16(corner);
    };
    quad(0, 3, 2, 1);
    for (int row = 0; row + 1 < count; ++row)
        for (int band = 0; band < 3; ++band)
            quad(4 * row + band, 4 * row + band + 1, 4 * row + band + 5, 4 * row + band + 4);
    const int last = 4 * (count - 1);
    quad(last + 1, last + 2, last + 3, last);
    markDirty(DirtyGeometry);
}

}  // namespace homeroom::widgets
