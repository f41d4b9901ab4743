#pragma once

#include <QPropertyAnimation>
#include <memory>

#include "platform/widgets/internal/raster_item.h"

namespace homeroom::widgets {

/// What the kit's `Icon` is made of: an icon or a model's picture, fitted into the item.
class PictureItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString source MEMBER _source NOTIFY sourceChanged)
    Q_PROPERTY(QColor tint MEMBER _tint NOTIFY tintChanged)
    /// The part shown, clockwise from the top.
    Q_PROPERTY(qreal fill MEMBER _fill NOTIFY fillChanged)
    Q_PROPERTY(qreal grayScale MEMBER _grayScale NOTIFY grayScaleChanged)
    /// Laid over the picture, strongest at its rim.
    Q_PROPERTY(QColor glow MEMBER _glow NOTIFY glowChanged)
    /// The strength of a diagonal streak of light, and how far it has crossed the picture. While it is seen, the streak
    /// crosses the picture again and again.
    Q_PROPERTY(qreal shine MEMBER _shine NOTIFY shineChanged)
    Q_PROPERTY(qreal shineAt MEMBER _shineAt NOTIFY shineAtChanged)

Q_SIGNALS:
    void sourceChanged();
    void tintChanged();
    void fillChanged();
    void grayScaleChanged();
    void glowChanged();
    void shineChanged();
    void shineAtChanged();

private:
    void componentComplete() override;
    std::variant<Raster, Job> Paint(qreal density, bool mayWait) override;
    void Forget() override;
    void Fetch(QSize pixels);
    void Sweep();

    QString _source;
    QColor _tint = Qt::white;
    qreal _fill = 1;
    qreal _grayScale = 0;
    QColor _glow = Qt::transparent;
    qreal _shine = 0;
    qreal _shineAt = 0.5;
    /// Made for the first shine.
    std::unique_ptr<QPropertyAnimation> _sweep;

    /// What was last asked of the store, and the latest answer.
    QString _fetchedSource;
    QSize _fetchedPixels;
    QImage _picture;
};

}  // namespace homeroom::widgets
