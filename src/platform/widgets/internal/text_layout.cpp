/*
 * Cuts rich text into words, spaces, breaks and sprites, arranges them in lines, shrinks them to a
 * box and paints them. `SetText` comes first, then `Fit`, which settles the lines and the scale,
 * then `Align`, which gives each piece the origin that bounds, links and painting read. Widths,
 * lines and origins are in unscaled units; `BoundsOf` and `Paint` apply the scale.
 */
#include "platform/widgets/internal/text_layout.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/picture_store.h"

namespace homeroom::widgets {
namespace {

// Text is measured and turned into paths at this pixel size, then zoomed to its run's size, so one
// remembered width serves all sizes.
constexpr int ReferenceSize = 100;

// In multiples of the font size.
constexpr qreal Ascent = 0.97;
constexpr qreal Descent = 0.27;
constexpr qreal CapitalMiddle = 0.35;
constexpr qreal SpriteSide = 1.2;
constexpr qreal SpriteAdvance = 1.3;
constexpr qreal UnderlineDrop = 0.12;
constexpr qreal UnderlineThickness = 0.07;
constexpr qreal Overhang = 0.08;

constexpr qreal ShrinkStep = 0.94;
constexpr qreal SmallestWrappedScale = 0.3;
/// How far the outline is drawn a second time below the letters, in outline widths.
constexpr qreal OutlineDrop = 0.7;
// Serves as slack both for widths and for scales, and as the least scale that `Fit` falls back to.
constexpr qreal Tolerance = 0.01;
constexpr qsizetype RememberedWords = 8192;

QFont ReferenceFont(bool bold) {
    QFont font(bold ? "Quicksand" : "Quicksand Medium");
    font.setPixelSize(ReferenceSize);
    font.setWeight(bold ? QFont::Bold : QFont::Medium);
    // Hinting would fit the glyphs to the pixels of the reference size, and widths would not carry
    // over evenly to other sizes.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

/// A word's width at font size 1.
qreal Measure(const QString& word, bool bold) {
    static std::array<QHash<QString, qreal>, 2> remembered;
    QHash<QString, qreal>& widths = remembered[bold];
    if (const auto known = widths.constFind(word); known != widths.cend()) return *known;
    // A full table is dropped whole, so texts that keep changing cannot grow it without end.
    if (widths.size() >= RememberedWords) widths.clear();
    return widths[word] = QFontMetricsF(ReferenceFont(bold)).horizontalAdvance(word) / ReferenceSize;
}

qreal Slack(qreal spare, bool atEnd, bool centred) {
    return atEnd ? spare : centred ? spare / 2 : 0;
}

/// The outline is laid down twice, once dropped below the letters. Filling a stroked outline costs several times
/// what the letters do, so it is filled once, on a layer of its own, which is then laid down at both places; the drop
/// is rounded to whole pixels, so that neither copy is resampled.
void PaintOutline(QPainter& painter, const std::vector<QPainterPath>& shapes, const TextLayout::Pen& pen) {
    QImage layer(painter.device()->width(), painter.device()->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter outliner(&layer);
        outliner.setRenderHints(painter.renderHints());
        outliner.setTransform(painter.transform());
        // A stroke is centred on the contour, so twice the width leaves one outline width outside
        // the letter; the letters are painted over the inner half later.
        const QPainterPathStroker stroker(
            QPen(Qt::black, 2 * pen.OutlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (const QPainterPath& shape : shapes)
            outliner.fillPath(stroker.createStroke(shape), pen.Outline);
    }
    const QTransform& toDevice = painter.transform();
    // Subtracting the mapped origin cancels the translation. An outline 3 wide at scale 2 drops by
    // 3 * 0.7 * 2 = 4.2, rounded to 4 pixels.
    const QPoint drop = (toDevice.map(QPointF(0, pen.OutlineWidth * OutlineDrop)) - toDevice.map(QPointF())).toPoint();
    painter.save();
    painter.resetTransform();
    painter.drawImage(drop, layer);
    painter.drawImage(QPoint(), layer);
    painter.restore();
}

}  // namespace

void TextLayout::SetText(std::string_view text, float size, bool bold, PictureStore& pictures) {
    _runs = ParseRichText(text, size);
    _baseSize = size;
    _bold = bold;
    _pieces.clear();
    for (size_t run = 0; run < _runs.size(); ++run) {
        // A sprite without an icon adds no piece and takes no room.
        if (!_runs[run].Sprite) {
            AddWords(run);
        } else if (const QString icon = pictures.IconOfSprite(ToQt(*_runs[run].Sprite)); !icon.isEmpty()) {
            pictures.Verify(icon);
            _pieces.push_back({Kind::Sprite, run, icon, _runs[run].Size * SpriteAdvance});
        }
    }
    // Without a limit only newlines end a line, which gives the natural width.
    BreakLines(qInf());
    _naturalWidth = _size.width();
}

// Spaces and newlines become pieces of their own. "well-known/true" becomes "well-", "known/" and
// "true": a line may break after the first, but after the second only if it has no better place.
void TextLayout::AddWords(size_t run) {
    const QString text = ToQt(_runs[run].Text);
    for (qsizetype begin = 0, end = 1; begin < text.size(); begin = end++) {
        const Kind kind = text[begin] == '\n' ? Kind::Break : text[begin] == ' ' ? Kind::Space : Kind::Word;
        // A zero-width space, too, lets a line break after it.
        const auto after = [&](auto... marks) { return end - begin > 1 && ((text[end - 1] == marks) || ...); };
        // A mark counts only after another character of its piece, so "-5" stays whole.
        const auto afterHyphen = [&] { return after('-', QChar(0x200B)); };
        while (kind == Kind::Word && end < text.size() && text[end] != ' ' && text[end] != '\n' && !afterHyphen() &&
               !after('/')) {
            ++end;
        }
        const QString word = text.mid(begin, end - begin);
        const qreal width = kind == Kind::Break ? 0 : Measure(word, _bold) * _runs[run].Size;
        // Pieces of an unbreakable run offer no break, not even its spaces, though a newline in it
        // still ends the line.
        const bool breakable = !_runs[run].Unbreakable;
        _pieces.push_back(
            {kind, run, word, width, breakable && (kind == Kind::Space || afterHyphen()), breakable && after('/')});
    }
}

void TextLayout::Fit(const Box& box) {
    for (_scale = 1;; _scale *= ShrinkStep) {
        // Smaller text has more room in a line, so each try breaks the lines anew: at scale 0.94 a
        // box 300 wide holds about 319 units.
        BreakLines(box.Wrap ? box.Limit.width() / _scale : qInf());
        // Text without words or sprites has no width to divide by and keeps scale 1.
        if (_size.isEmpty()) return;
        const qreal fitting = std::min(box.Limit.width() / _size.width(), box.Limit.height() / _size.height());
        if (fitting >= _scale - Tolerance) return;
        // Unwrapped lines do not depend on the scale, so the first ratio is exact: 250 units in a
        // box of 200 give 0.8. Wrapped text below the smallest step keeps its last lines and
        // shrinks to fit them.
        if (!box.Wrap || _scale < SmallestWrappedScale) {
            _scale = std::max(fitting, Tolerance);
            return;
        }
    }
}

void TextLayout::BreakLines(qreal width) {
    _lines.clear();
    _size = {0, 0};
    size_t begin = 0;
    size_t lastChance = 0;
    size_t lastResort = 0;
    qreal used = 0;
    for (size_t i = 0; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        used += piece.Width;
        // Chances at or before `begin` belong to lines already ended.
        const size_t chance = lastChance > begin ? lastChance : lastResort;
        // With a width of 100 and pieces of 60, a space of 10 and 50, the third reaches 120, so
        // the line ends after the space. With no chance to break, the line runs over and `Fit`
        // shrinks it.
        const bool overflows = piece.Type != Kind::Space && used > width + Tolerance && chance > begin;
        if (overflows || piece.Type == Kind::Break) {
            const size_t end = overflows ? chance : i + 1;
            AddLine(begin, end);
            begin = end;
            // The loop goes back to the first piece after the break, whose width counts towards
            // the new line.
            i = end - 1;
            used = 0;
        } else if (piece.MayBreakAfter) {
            lastChance = i + 1;
        } else if (piece.MayBreakAfterIfNeeded) {
            lastResort = i + 1;
        }
    }
    // Text without pieces still gets a line, as high as the base size; a final newline adds no
    // empty line.
    if (begin < _pieces.size() || _lines.empty()) AddLine(begin, _pieces.size());
}

void TextLayout::AddLine(size_t begin, size_t end) {
    Line line{begin, end};
    qreal used = 0;
    for (const Piece& piece : std::span(_pieces).subspan(begin, end - begin)) {
        const TextRun& run = _runs[piece.Run];
        used += piece.Width;
        // Trailing spaces stay out of the width, so they do not shift centred or right-aligned
        // lines.
        if (piece.Type == Kind::Word || piece.Type == Kind::Sprite) line.Width = used;
        // A run of size 20 raised by 5 needs 19.4 + 5 = 24.4 above the baseline and 5.4 - 5 = 0.4
        // below.
        line.Ascent = std::max(line.Ascent, run.Size * Ascent + run.Rise);
        line.Descent = std::max(line.Descent, run.Size * Descent - run.Rise);
    }
    if (begin == end) line = {begin, end, 0, _baseSize * Ascent, _baseSize * Descent};
    _size = {std::max(_size.width(), line.Width), _size.height() + line.Ascent + line.Descent};
    _lines.push_back(line);
}

void TextLayout::Align(QSizeF area, Qt::Alignment alignment) {
    // The area comes in scaled units, the lines are in unscaled ones.
    area /= _scale;
    qreal y = Slack(area.height() - _size.height(), alignment & Qt::AlignBottom, alignment & Qt::AlignVCenter);
    for (const Line& line : _lines) {
        qreal x = Slack(area.width() - line.Width, alignment & Qt::AlignRight, alignment & Qt::AlignHCenter);
        for (Piece& piece : std::span(_pieces).subspan(line.Begin, line.End - line.Begin)) {
            piece.Origin = {x, y + line.Ascent - _runs[piece.Run].Rise};
            x += piece.Width;
        }
        y += line.Ascent + line.Descent;
    }
}

QRectF TextLayout::BoundsOf(const Piece& piece) const {
    const qreal size = _runs[piece.Run].Size;
    return {(piece.Origin - QPointF(0, size * Ascent)) * _scale,
            QSizeF(piece.Width, size * (Ascent + Descent)) * _scale};
}

QRectF TextLayout::InkBounds(const Pen& pen) const {
    QRectF bounds;
    for (const Piece& piece : _pieces) {
        if (piece.Type != Kind::Break) bounds |= BoundsOf(piece);
    }
    if (bounds.isEmpty()) return {};
    // Leaves room for glyphs that reach past their advance and for the outline, with more below
    // for its dropped copy: base size 20 and outline 2 give 3.6, and 5 below.
    const qreal margin = _baseSize * Overhang + pen.OutlineWidth;
    return bounds.adjusted(-margin, -margin, margin, margin + pen.OutlineWidth * OutlineDrop);
}

std::optional<std::string> TextLayout::LinkAt(QPointF point) const {
    // Spaces carry their run's link too, so a link of several words has no gaps between them.
    const auto hit = std::ranges::find_if(_pieces, [&](const Piece& piece) { return BoundsOf(piece).contains(point); });
    return hit == _pieces.end() ? std::nullopt : _runs[hit->Run].Link;
}

QColor TextLayout::InkOf(const Piece& piece, const Pen& pen) const {
    const std::optional<Color>& ink = _runs[piece.Run].Ink;
    return ink ? ToQt(*ink) : pen.Ink;
}

void TextLayout::Paint(QPainter& painter, const Pen& pen, PictureStore& pictures) const {
    painter.scale(_scale, _scale);
    const QFont font = ReferenceFont(_bold);
    // One path for each piece, empty unless it is a word, so that both loops share indices. The
    // outlines of all go down before any letter, or they would cover their neighbours.
    std::vector<QPainterPath> shapes;
    for (const Piece& piece : _pieces) {
        const TextRun& run = _runs[piece.Run];
        const qreal zoom = run.Size / ReferenceSize;
        QPainterPath shape;
        if (piece.Type == Kind::Word) shape.addText(0, 0, font, piece.Text);
        shape = QTransform(zoom, 0, 0, zoom, piece.Origin.x(), piece.Origin.y()).map(shape);
        // Where contours of a glyph overlap, the default odd-even rule would leave holes.
        shape.setFillRule(Qt::WindingFill);
        shapes.push_back(std::move(shape));
    }

    if (pen.OutlineWidth > 0) PaintOutline(painter, shapes, pen);

    for (size_t i = 0; i < _pieces.size(); ++i) {
        const Piece& piece = _pieces[i];
        const TextRun& run = _runs[piece.Run];
        const QColor ink = InkOf(piece, pen);
        painter.fillPath(shapes[i], ink);
        if (run.Underlined) {
            const QPointF start = piece.Origin + QPointF(0, run.Size * UnderlineDrop);
            painter.fillRect(QRectF(start, QSizeF(piece.Width, run.Size * UnderlineThickness)), ink);
        }
        if (piece.Type == Kind::Sprite) {
            // At size 20 the icon is 24 wide, centred in its advance of 26 and 7 above the
            // baseline.
            QRectF place(0, 0, run.Size * SpriteSide, run.Size * SpriteSide);
            place.moveCenter(piece.Origin + QPointF(piece.Width / 2, -run.Size * CapitalMiddle));
            const QImage icon = pictures.Get(piece.Text, painter.transform().mapRect(place).size().toSize());
            painter.drawImage(place, run.Tinted ? Tinted(icon, ink) : icon);
        }
    }
}

}  // namespace homeroom::widgets
