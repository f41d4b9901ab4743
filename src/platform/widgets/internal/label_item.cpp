#include "platform/widgets/internal/label_item.h"

#include <QPainter>
#include <QScopedValueRollback>

#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/stage_state.h"

namespace homeroom::widgets {
namespace {

/// Of the labels that are painted, only those that are likely to be painted again are kept.
constexpr qsizetype MostBytesKept = 256 << 10;

RasterItem::Raster PaintLayout(const TextLayout& layout, const TextLayout::Pen& pen, const QRectF& ink, qreal density,
                               PictureStore& pictures) {
    const QRect pixels = QRectF(ink.topLeft() * density, ink.size() * density).toAlignedRect();
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(-pixels.topLeft());
    painter.scale(density, density);
    layout.Paint(painter, pen, pictures);
    painter.end();
    return {image, QRectF(QPointF(pixels.topLeft()) / density, QSizeF(pixels.size()) / density)};
}

}  // namespace

void LabelItem::componentComplete() {
    RasterItem::componentComplete();
    using L = LabelItem;
    for (const auto signal : {&L::textChanged, &L::termChanged, &L::sizeChanged, &L::boldChanged}) {
        connect(this, signal, this, &L::Compose);
    }
    for (const auto signal :
         {&L::wrapChanged, &L::maximumWidthChanged, &L::horizontalAlignmentChanged, &L::verticalAlignmentChanged}) {
        connect(this, signal, this, &L::Arrange);
    }
    for (const auto signal : {&L::colorChanged, &L::outlineChanged, &L::outlineWidthChanged}) {
        connect(this, signal, this, &L::update);
    }
    connect(&State(), &StageState::languageChanged, this, [this] {
        if (!_term.isEmpty()) Compose();
    });
    Compose();
}

void LabelItem::geometryChange(const QRectF& now, const QRectF& before) {
    RasterItem::geometryChange(now, before);
    if (isComponentComplete() && now.size() != before.size()) Arrange();
}

void LabelItem::Compose() {
    _shown = _term.isEmpty() ? _text.toStdString() : State().Translate(_term.toStdString());
    _layout.SetText(_shown, float(_size), _bold, State().Pictures);
    Arrange();
    Q_EMIT naturalWidthChanged();
}

void LabelItem::Arrange() {
    if (_arranging) return;
    const QScopedValueRollback guard(_arranging, true);

    // Each step may resize the item, through its own implicit size or a binding on it, before the next one reads it.
    setImplicitWidth(std::min(_layout.NaturalWidth(), _maximumWidth));
    _layout.Fit({{width(), qInf()}, _wrap});
    setImplicitHeight(_layout.Size().height());
    // A single line keeps its size in a box that is merely short of leading.
    const qreal leading = _wrap ? 0 : _size / 4;
    _layout.Fit({{width(), height() + leading}, _wrap});
    _layout.Align(size(), Qt::Alignment(_horizontalAlignment | _verticalAlignment));
    update();
}

QRectF LabelItem::InkBounds() const {
    return _layout.InkBounds({_color, _outline, _outline.alpha() > 0 ? _outlineWidth : 0});
}

std::variant<RasterItem::Raster, RasterItem::Job> LabelItem::Paint(qreal density, bool mayWait) {
    const TextLayout::Pen pen{_color, _outline, _outline.alpha() > 0 ? _outlineWidth : 0};
    const QRectF ink = _layout.InkBounds(pen);
    if (ink.isEmpty()) return Raster{};

    // A panel that opens again shows mostly what it showed before, and its hidden labels have lost their textures.
    QString key = QString::fromStdString(_shown) + QChar(0) + ExactText(_size) + QChar(_bold ? 'b' : 'r') +
                  QChar(_wrap ? 'w' : 'l') + ExactText(width()) + 'x' + ExactText(height()) + '@' + ExactText(density) +
                  '/' + QString::number(_horizontalAlignment | _verticalAlignment) + '/' +
                  QString::number(_color.rgba()) + '/' + QString::number(_outline.rgba()) + '/' +
                  ExactText(pen.OutlineWidth);
    if (const auto* kept = State().PaintedLabels.object(key)) {
        _paintedText = _shown;
        return Raster{kept->first, kept->second};
    }

    if (!mayWait) {
        Raster raster = PaintLayout(_layout, pen, ink, density, State().Pictures);
        Painted(key, raster);
        return raster;
    }
    return Job{std::move(key), [layout = _layout, pen, ink, density, &pictures = State().Pictures] {
                   return PaintLayout(layout, pen, ink, density, pictures);
               }};
}

void LabelItem::Painted(const QString& key, const Raster& raster) {
    // A label whose text changes while it is shown, such as the clock, paints what seldom comes back; and a title's
    // large letters are shown once.
    const bool textChanged = _paintedText && *_paintedText != _shown;
    if (!textChanged && raster.Image.sizeInBytes() <= MostBytesKept) {
        State().PaintedLabels.insert(key, new std::pair(raster.Image, raster.Place),
                                     static_cast<qsizetype>(raster.Image.sizeInBytes()));
    }
    _paintedText = _shown;
}

}  // namespace homeroom::widgets
