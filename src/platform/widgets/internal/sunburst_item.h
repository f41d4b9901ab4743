#pragma once

#include "platform/widgets/internal/rectangles_item.h"

namespace homeroom::widgets {

/// What the kit's `Sunburst` is drawn with: twelve rays around the centre of a square `size` wide, long and short in
/// turn, each a rounded bar in `color` at the centre that fades through `midColor` to `fadeColor` at its outer end.
/// It draws them as twelve rotated rectangles would, with the same nodes, but is a single item where they were sixty.
class SunburstItem : public RectanglesItem {
    Q_OBJECT
    Q_PROPERTY(qreal size MEMBER _size NOTIFY sizeChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    Q_PROPERTY(QColor midColor MEMBER _midColor NOTIFY midColorChanged)
    Q_PROPERTY(QColor fadeColor MEMBER _fadeColor NOTIFY fadeColorChanged)

public:
    explicit SunburstItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void sizeChanged();
    void colorChanged();
    void midColorChanged();
    void fadeColorChanged();

private:
    std::vector<RoundedRectangle> Rectangles() const override;

    qreal _size = 800;
    QColor _color = Qt::white;
    QColor _midColor = Qt::white;
    QColor _fadeColor = Qt::transparent;
};

}  // namespace homeroom::widgets
