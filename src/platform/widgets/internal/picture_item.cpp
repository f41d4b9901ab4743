/*
 * Shows an icon or a model's picture: it is got from the stage's picture store at the item's size
 * in device pixels, then dressed with gray, tint, glow, shine and a partial fill. Paint dresses it
 * at once, by way of Fetch, when it may not wait or when the picture is at hand or is a model's;
 * otherwise it returns a Job that does both. Fetch records its last request, against which late
 * answers are checked. Sweep animates the streak's position, and each step calls update like any
 * other change of a property.
 */
#include "platform/widgets/internal/picture_item.h"

#include <QPainter>
#include <QQuickWindow>

#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/stage_state.h"

namespace homeroom::widgets {
namespace {

/// `QPainter` counts angles in sixteenths of a degree.
constexpr int FullTurn = 360 * 16;
constexpr qreal StreakHalfWidth = 0.16;
constexpr qreal StreakAlpha = 0.8;
constexpr qreal GlowAtCentre = 0.3;
/// Where a streak of shine sets out and where it has left the picture, and how long it takes.
constexpr qreal SweepFrom = -0.6;
constexpr qreal SweepTo = 1.6;
constexpr int SweepMilliseconds = 1600;

QString NameIn(const QString& source) {
    return source.section(' ', 0, 0);
}

void Desaturate(QImage& image, qreal amount) {
    // Expects four bytes per pixel. Calling `bits()` detaches the image, so other holders of the
    // same pixels keep their colours. At amount 0.5, a channel of 200 in a pixel whose gray is 100
    // becomes 150.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        const auto faded = [&](int channel) { return int(std::lerp(channel, qGray(pixel), amount)); };
        pixel = qRgba(faded(qRed(pixel)), faded(qGreen(pixel)), faded(qBlue(pixel)), qAlpha(pixel));
    }
}

QBrush Glow(const QRectF& bounds, QColor color) {
    // The radius reaches the left and right edges; beyond it, as in the corners, the gradient goes
    // on in the full colour.
    QRadialGradient gradient(bounds.center(), bounds.width() / 2);
    gradient.setColorAt(1, color);
    color.setAlphaF(float(color.alphaF() * GlowAtCentre));
    gradient.setColorAt(0, color);
    return gradient;
}

QBrush Streak(const QRectF& bounds, qreal position, qreal strength) {
    const QPointF diagonal = bounds.bottomRight();
    // Positions are fractions of the diagonal, which works because the bounds start at the origin.
    // At 0.5 the streak spans 0.34 to 0.66; at the sweep's ends it spans -0.76 to -0.44 and 1.44
    // to 1.76, outside the picture both times.
    QLinearGradient gradient(diagonal * (position - StreakHalfWidth), diagonal * (position + StreakHalfWidth));
    const QColor light = QColor::fromRgbF(1, 1, 1, float(std::min(strength, 1.0) * StreakAlpha));
    gradient.setStops({{0, Qt::transparent}, {0.5, light}, {1, Qt::transparent}});
    return gradient;
}

/// How the picture is shown.
struct Look {
    QColor Tint;
    qreal Fill;
    qreal GrayScale;
    QColor Glow;
    qreal Shine;
    qreal ShineAt;

    QString Key() const {
        return QString::number(Tint.rgba()) + '/' + ExactText(Fill) + '/' + ExactText(GrayScale) + '/' +
               QString::number(Glow.rgba()) + '/' + ExactText(Shine) + '/' + ExactText(ShineAt);
    }
};

void PaintEffects(QImage& image, const Look& look) {
    const QRectF bounds = image.rect();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keeps the picture's own alpha, so light falls only where the picture has pixels.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    if (look.Glow.alpha() > 0) painter.fillRect(bounds, Glow(bounds, look.Glow));
    if (look.Shine > 0) painter.fillRect(bounds, Streak(bounds, look.ShineAt, look.Shine));
    if (look.Fill < 1) {
        const qreal reach = bounds.width() + bounds.height();
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Angles run counterclockwise from three o'clock, so a quarter turn is the top. At a fill
        // of 0.75 this erases 90 degrees counterclockwise from there, the upper left quarter, and
        // what stays runs clockwise from the top. The enlarged bounds keep the pie's arc clear of
        // the corners.
        painter.drawPie(bounds.adjusted(-reach, -reach, reach, reach), FullTurn / 4, int(FullTurn * (1 - look.Fill)));
    }
}

/// The picture as it is shown, in the middle of an item of the given size.
RasterItem::Raster Dressed(QImage image, const Look& look, QSizeF itemSize) {
    if (image.isNull() || look.Fill <= 0) return {};
    // Gray comes before the tint, which would otherwise lose its colour as well.
    if (look.GrayScale > 0) Desaturate(image, std::min(look.GrayScale, 1.0));
    image = Tinted(std::move(image), look.Tint);
    if (look.Fill < 1 || look.Shine > 0 || look.Glow.alpha() > 0) PaintEffects(image, look);

    // A 100 by 50 picture in a 64 by 64 item becomes 64 by 32, with its top at 16.
    QRectF place({}, QSizeF(image.size()).scaled(itemSize, Qt::KeepAspectRatio));
    place.moveCenter(QRectF({}, itemSize).center());
    return {image, place};
}

}  // namespace

void PictureItem::componentComplete() {
    RasterItem::componentComplete();
    const auto showSource = [this] {
        State().Pictures.Verify(_source);
        update();
    };
    connect(this, &PictureItem::sourceChanged, this, showSource);
    using P = PictureItem;
    for (const auto signal : {&P::tintChanged, &P::fillChanged, &P::grayScaleChanged, &P::glowChanged, &P::shineChanged,
                              &P::shineAtChanged}) {
        connect(this, signal, this, &P::update);
    }
    connect(this, &P::shineChanged, this, &P::Sweep);
    connect(this, &P::visibleChanged, this, &P::Sweep);
    // Values set while the item was loading came before these connections, so both steps are run
    // once by hand.
    showSource();
    Sweep();
}

void PictureItem::Sweep() {
    const bool sweeping = _shine > 0 && isVisible();
    if (!sweeping) {
        if (_sweep) _sweep->stop();
        return;
    }
    // A change of strength in mid-sweep must not send the streak back to its start.
    if (_sweep && _sweep->state() == QAbstractAnimation::Running) return;
    if (!_sweep) {
        _sweep = std::make_unique<QPropertyAnimation>(this, "shineAt");
        _sweep->setStartValue(SweepFrom);
        _sweep->setEndValue(SweepTo);
        _sweep->setDuration(SweepMilliseconds);
        _sweep->setLoopCount(-1);
    }
    _sweep->start();
}

void PictureItem::Forget() {
    // Makes the next Fetch ask the store again, and turns away an answer still under way for the
    // old source.
    _fetchedSource.clear();
    _picture = {};
}

void PictureItem::Fetch(QSize pixels) {
    if (_source == _fetchedSource && pixels == _fetchedPixels) return;
    // Another pose or size of the same model stands in until the new picture is there.
    if (NameIn(_source) != NameIn(_fetchedSource)) _picture = {};
    _fetchedSource = _source;
    _fetchedPixels = pixels;

    PictureStore& pictures = State().Pictures;
    // Without a screen, the one frame that is asked for must be complete.
    if (!window()->isExposed()) {
        _picture = pictures.Get(_source, pixels);
        return;
    }
    const auto onDrawn = [this, source = _source, pixels](const QImage& drawn) {
        // The source or size may have changed since the order; a late answer must not replace the
        // newer picture.
        if (source != _fetchedSource || pixels != _fetchedPixels) return;
        _picture = drawn;
        update();
    };
    _picture = pictures.GetOrOrder(_source, pixels, *this, onDrawn).value_or(_picture);
}

std::variant<RasterItem::Raster, RasterItem::Job> PictureItem::Paint(qreal density, bool mayWait) {
    const QSize pixels = (size() * density).toSize();
    const Look look{_tint, _fill, _grayScale, _glow, _shine, _shineAt};
    PictureStore& pictures = State().Pictures;
    // A model's picture is ordered from the store, and what stands in for it is at hand; so is a picture once fetched.
    const bool fetched = _source == _fetchedSource && pixels == _fetchedPixels;
    if (!mayWait || fetched || _source.isEmpty() || PictureStore::IsModel(_source) || pictures.Find(_source, pixels)) {
        Fetch(pixels);
        return Dressed(_picture, look, size());
    }
    QString key = QString("%1x%2 %3 ").arg(pixels.width()).arg(pixels.height()).arg(_source) + look.Key();
    // Copies the source, sizes and look, so that the job does not read the item, whose properties
    // may change before it runs.
    return Job{std::move(key), [&pictures, source = _source, pixels, look, itemSize = size()] {
                   return Dressed(pictures.Get(source, pixels), look, itemSize);
               }};
}

}  // namespace homeroom::widgets
