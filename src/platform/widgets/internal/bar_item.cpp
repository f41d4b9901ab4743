#include "platform/widgets/internal/bar_item.h"

namespace homeroom::widgets {
namespace {

/// Of the fill's height: where the gloss begins from the fill's ends and top, and how thick it is.
constexpr qreal GlossFromEnds = 0.3;
constexpr qreal GlossFromTop = 0.16;
constexpr qreal GlossThickness = 0.24;

}  // namespace

BarItem::BarItem(QQuickItem* parent) : RectanglesItem(parent) {
    RedrawOn(this, &BarItem::valueChanged, &BarItem::colorChanged, &BarItem::fillColorChanged,
             &BarItem::glossColorChanged, &BarItem::insetChanged);
}

std::vector<RoundedRectangle> BarItem::Rectangles() const {
    const qreal w = width();
    const qreal h = height();
    const qreal fillHeight = h - 2 * _inset;
    const QSizeF fill(std::max(fillHeight, (w - 2 * _inset) * std::min(_value, 1.0)), fillHeight);
    const QMatrix4x4 fillPlace = ItemPlace({_inset, _inset});
    const QSizeF gloss(fill.width() - 2 * fill.height() * GlossFromEnds, fill.height() * GlossThickness);
    return {
        RoundedRectangle{true, {}, {w, h}, h / 2, _color},
        RoundedRectangle{_value > 0, fillPlace, fill, fill.height() / 2, _fillColor},
        // It lay inside the fill, so its place is the fill's and then its own.
        RoundedRectangle{_value > 0,
                         fillPlace * ItemPlace({fill.height() * GlossFromEnds, fill.height() * GlossFromTop}), gloss,
                         gloss.height() / 2, _glossColor},
    };
}

}  // namespace homeroom::widgets
