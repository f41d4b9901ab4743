#pragma once

#include <QColor>
#include <QGradientStops>
#include <QPointer>
#include <QQuickItem>
#include <QSizeF>
#include <vector>

#include <QMatrix4x4>

class QSGTransformNode;

namespace homeroom::widgets {

class StageState;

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

/// An item that draws itself as a few rounded rectangles, where it had been as many rectangle items: a transform node
/// for each that shows, with a `RoundedRectangleNode` inside, so that it looks as they did with a fraction of the
/// objects. The kit's slabs, bars, bubbles and sunbursts are such items.
class RectanglesItem : public QQuickItem {
    Q_OBJECT

protected:
    explicit RectanglesItem(QQuickItem* parent);

    /// Draws afresh whenever one of the item's signals is emitted, as it does when its size changes.
    template <typename Item, typename... Signals>
    static void RedrawOn(Item* item, Signals... changed) {
        (connect(item, changed, item, &QQuickItem::update), ...);
    }

    /// What it draws, from the bottom up.
    virtual std::vector<RoundedRectangle> Rectangles() const = 0;

    void componentComplete() override;

private:
    /// How large a unit of the interface is on the screen, for the soft edges and the segments of the corners.
    qreal PixelsPerUnit() const;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QSGNode* updatePaintNode(QSGNode* node, UpdatePaintNodeData* data) override;

    QPointer<StageState> _stage;
    /// What the rectangles were last shaped for.
    qreal _shapedFor = 0;
};

/// What draws one rectangle of a `RectanglesItem`: a transform node with a `RoundedRectangleNode` inside. `Shape` sets
/// it up; a unit of the rectangle is `pixelsPerUnit` pixels on the screen.
QSGTransformNode* NewRectangleNode();
void Shape(QSGTransformNode& node, const RoundedRectangle& rectangle, qreal pixelsPerUnit = 1);

/// The transform of an item at `position`, turned by `degrees` about `origin`, as Qt computes it.
QMatrix4x4 ItemPlace(QPointF position, qreal degrees = 0, QPointF origin = {});

}  // namespace homeroom::widgets
