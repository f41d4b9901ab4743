#pragma once

#include "platform/widgets/internal/rectangles_item.h"

namespace homeroom::widgets {

/// What the kit's `Slab` is drawn with: from the bottom, a shadow, a rim, the lip that shows below the face, and the
/// face, lit from the top. It draws them as four rounded rectangles would, with the same nodes, but is a single item
/// with a handful of bindings where the rectangles were seven objects: slabs are in every button, card and tile.
class SlabItem : public RectanglesItem {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    /// The face's colour at its top edge; it turns into `color` six tenths of the way down.
    Q_PROPERTY(QColor litColor MEMBER _litColor NOTIFY litColorChanged)
    Q_PROPERTY(QColor lipColor MEMBER _lipColor NOTIFY lipColorChanged)
    Q_PROPERTY(qreal radius MEMBER _radius NOTIFY radiusChanged)
    /// How much of the slab's height the lip takes below the face.
    Q_PROPERTY(qreal lip MEMBER _lip NOTIFY lipChanged)
    /// A band of `rimColor` this wide around the whole slab, outside its bounds.
    Q_PROPERTY(qreal rim MEMBER _rim NOTIFY rimChanged)
    Q_PROPERTY(QColor rimColor MEMBER _rimColor NOTIFY rimColorChanged)
    /// A copy of the slab's outline in `shadowColor`, a little below it.
    Q_PROPERTY(bool shadowed MEMBER _shadowed NOTIFY shadowedChanged)
    Q_PROPERTY(QColor shadowColor MEMBER _shadowColor NOTIFY shadowColorChanged)

public:
    explicit SlabItem(QQuickItem* parent = nullptr);

Q_SIGNALS:
    void colorChanged();
    void litColorChanged();
    void lipColorChanged();
    void radiusChanged();
    void lipChanged();
    void rimChanged();
    void rimColorChanged();
    void shadowedChanged();
    void shadowColorChanged();

private:
    std::vector<RoundedRectangle> Rectangles() const override;

    QColor _color = Qt::white;
    QColor _litColor = Qt::white;
    QColor _lipColor = Qt::gray;
    qreal _radius = 0;
    qreal _lip = 0;
    qreal _rim = 0;
    QColor _rimColor = Qt::white;
    bool _shadowed = false;
    QColor _shadowColor = Qt::black;
};

}  // namespace homeroom::widgets
