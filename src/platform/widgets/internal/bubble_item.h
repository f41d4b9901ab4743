#pragma once

#include "platform/widgets/internal/rectangles_item.h"

namespace homeroom::widgets {

/// What the kit's `Bubble` is drawn with: a rounded body in `color` above a tail `tail` high, a square turned on its
/// corner at the middle of the body's bottom edge, and the body's shadow in `shadowColor` a little below it. It draws
/// them as three rectangles would, with the same nodes, but is a single item.
class BubbleItem : public RectanglesItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    Q_PROPERTY(QColor shadowColor MEMBER _shadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
    Q_PROPERTY(qreal tail MEMBER _tail NOTIFY tailChanged)

public:
    explicit BubbleItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void colorChanged();
    void shadowColorChanged();
    void radiusChanged();
    void tailChanged();

private:
    std::vector<RoundedRectangle> Rectangles() const override;

    QColor _color = Qt::white;
    QColor _shadowColor = Qt::black;
    qreal _radius = 0;
    qreal _tail = 0;
};

}  // namespace homeroom::widgets
