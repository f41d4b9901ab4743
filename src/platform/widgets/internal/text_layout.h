#pragma once

#include <QColor>
#include <QRectF>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/rich_text.h"

class QPainter;

namespace homeroom::widgets {

class PictureStore;

/// Rich text broken into lines and shrunk to fit a box. Glyphs are unhinted outlines, so every measure scales linearly.
class TextLayout {
public:
    struct Box {
        /// Either may be infinite.
        QSizeF Limit;
        bool Wrap = false;
    };
    struct Pen {
        QColor Ink;
        QColor Outline;
        qreal OutlineWidth = 0;
    };

    void SetText(std::string_view text, float size, bool bold, PictureStore& pictures);
    void Fit(const Box& box);
    /// Places the lines in a rectangle of the given size at the origin.
    void Align(QSizeF area, Qt::Alignment alignment);

    /// The width of the widest line before any wrapping or shrinking.
    qreal NaturalWidth() const { return _naturalWidth; }
    QSizeF Size() const { return _size * _scale; }
    /// Covers everything that `Paint` touches.
    QRectF InkBounds(const Pen& pen) const;
    std::optional<std::string> LinkAt(QPointF point) const;
    void Paint(QPainter& painter, const Pen& pen, PictureStore& pictures) const;

private:
    enum class Kind { Word, Space, Break, Sprite };
    struct Piece {
        Kind Type;
        size_t Run;
        /// A word's letters, or a sprite's icon.
        QString Text;
        qreal Width = 0;
        bool MayBreakAfter = false;
        /// Where a line has no other place to break: after a slash, so that a long path wraps instead of shrinking
        /// all the text around it.
        bool MayBreakAfterIfNeeded = false;
        /// The left end of its baseline, before shrinking.
        QPointF Origin;
    };
    struct Line {
        size_t Begin = 0;
        size_t End = 0;
        qreal Width = 0;
        qreal Ascent = 0;
        qreal Descent = 0;
    };

    void AddWords(size_t run);
    void BreakLines(qreal width);
    void AddLine(size_t begin, size_t end);
    QRectF BoundsOf(const Piece& piece) const;
    QColor InkOf(const Piece& piece, const Pen& pen) const;

    std::vector<TextRun> _runs;
    std::vector<Piece> _pieces;
    std::vector<Line> _lines;
    float _baseSize = 0;
    bool _bold = true;
    qreal _naturalWidth = 0;
    QSizeF _size{0, 0};
    qreal _scale = 1;
};

}  // namespace homeroom::widgets
