#include "platform/widgets/internal/slab_item.h"

namespace homeroom::widgets {
namespace {

/// How far below the slab its shadow falls.
constexpr qreal ShadowDrop = 8;
/// Where the face's light has faded into its colour, from the top.
constexpr qreal LightFades = 0.6;

}  // namespace

SlabItem::SlabItem(QQuickItem* parent) : RectanglesItem(parent) {
    RedrawOn(this, &SlabItem::colorChanged, &SlabItem::litColorChanged, &SlabItem::lipColorChanged,
             &SlabItem::radiusChanged, &SlabItem::lipChanged, &SlabItem::rimChanged, &SlabItem::rimColorChanged,
             &SlabItem::shadowedChanged, &SlabItem::shadowColorChanged);
}

std::vector<RoundedRectangle> SlabItem::Rectangles() const {
    const qreal w = width();
    const qreal h = height();
    const QSizeF outline(w + 2 * _rim, h + 2 * _rim);
    const qreal lipHeight = std::min(h, 2 * _radius + _lip);
    return {
        RoundedRectangle{_shadowed, ItemPlace({-_rim, ShadowDrop - _rim}), outline, _radius + _rim, _shadowColor},
        RoundedRectangle{_rim > 0, ItemPlace({-_rim, -_rim}), outline, _radius + _rim, _rimColor},
        // Only the strip that shows below the face, which spares large cards a second coat.
        RoundedRectangle{true, ItemPlace({0, h - lipHeight}), {w, lipHeight}, _radius, _lipColor},
        RoundedRectangle{true, {}, {w, h - _lip}, _radius, Qt::white, {{0, _litColor}, {LightFades, _color}}},
    };
}

}  // namespace homeroom::widgets
