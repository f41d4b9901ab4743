#pragma once

#include "platform/widgets/internal/raster_item.h"
#include "platform/widgets/internal/text_layout.h"

namespace homeroom::widgets {

/// What the kit's `Label` is made of: rich text with an outline that shrinks or wraps to fit.
class LabelItem : public RasterItem {
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER _text NOTIFY textChanged)
    Q_PROPERTY(QString term MEMBER _term NOTIFY termChanged)
    Q_PROPERTY(qreal size MEMBER _size NOTIFY sizeChanged)
    Q_PROPERTY(bool bold MEMBER _bold NOTIFY boldChanged)
    Q_PROPERTY(bool wrap MEMBER _wrap NOTIFY wrapChanged)
    Q_PROPERTY(qreal maximumWidth MEMBER _maximumWidth NOTIFY maximumWidthChanged)
    Q_PROPERTY(int horizontalAlignment MEMBER _horizontalAlignment NOTIFY horizontalAlignmentChanged)
    Q_PROPERTY(int verticalAlignment MEMBER _verticalAlignment NOTIFY verticalAlignmentChanged)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY colorChanged)
    Q_PROPERTY(QColor outline MEMBER _outline NOTIFY outlineChanged)
    Q_PROPERTY(qreal outlineWidth MEMBER _outlineWidth NOTIFY outlineWidthChanged)
    /// How wide the text is at its full size, for a layout that makes room rather than let it shrink.
    Q_PROPERTY(qreal naturalWidth READ NaturalWidth NOTIFY naturalWidthChanged)

public:
    /// The term's translation if there is a term, else the text.
    const std::string& Shown() const { return _shown; }
    std::optional<std::string> LinkAt(QPointF point) const { return _layout.LinkAt(point); }
    qreal NaturalWidth() const { return _layout.NaturalWidth(); }
    /// Where its letters are drawn, in its own coordinates.
    QRectF InkBounds() const;

Q_SIGNALS:
    void textChanged();
    void termChanged();
    void sizeChanged();
    void boldChanged();
    void wrapChanged();
    void maximumWidthChanged();
    void horizontalAlignmentChanged();
    void verticalAlignmentChanged();
    void colorChanged();
    void outlineChanged();
    void outlineWidthChanged();
    void naturalWidthChanged();

private:
    void componentComplete() override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    std::variant<Raster, Job> Paint(qreal density, bool mayWait) override;
    void Painted(const QString& key, const Raster& raster) override;
    void Forget() override { _paintedText.reset(); }
    void Compose();
    void Arrange();

    QString _text;
    QString _term;
    qreal _size = 32;
    bool _bold = true;
    bool _wrap = false;
    qreal _maximumWidth = qInf();
    int _horizontalAlignment = Qt::AlignLeft;
    int _verticalAlignment = Qt::AlignVCenter;
    QColor _color = Qt::black;
    QColor _outline = Qt::transparent;
    qreal _outlineWidth = 0;

    std::string _shown;
    /// What the item last painted, while it has a texture.
    std::optional<std::string> _paintedText;
    TextLayout _layout;
    bool _arranging = false;
};

}  // namespace homeroom::widgets
