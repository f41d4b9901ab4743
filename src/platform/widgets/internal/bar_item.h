#pragma once

#include "platform/widgets/internal/rectangles_item.h"

namespace homeroom::widgets {

/// What the kit's `Bar` is drawn with: a round-ended groove in `color`, and inside it, `inset` from its edge, a fill of
/// `fillColor` for `value` of its length, never shorter than it is high, with a streak of `glossColor` along its top.
/// It draws them as three rectangles would, with the same nodes, but is a single item.
class BarItem : public RectanglesItem {
    Q_OBJECT
    Q_PROPERTY(qreal value MEMBER _value NOTIFY valueChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    Q_PROPERTY(QColor fillColor MEMBER _fillColor NOTIFY fillColorChanged)
    Q_PROPERTY(QColor glossColor MEMBER _glossColor NOTIFY glossColorChanged)
    Q_PROPERTY(qreal inset MEMBER _inset NOTIFY insetChanged)

public:
    explicit BarItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void valueChanged();
    void colorChanged();
    void fillColorChanged();
    void glossColorChanged();
    void insetChanged();

private:
    std::vector<RoundedRectangle> Rectangles() const override;

    qreal _value = 0.5;
    QColor _color = Qt::white;
    QColor _fillColor = Qt::white;
    QColor _glossColor = Qt::white;
    qreal _inset = 0;
};

}  // namespace homeroom::widgets
