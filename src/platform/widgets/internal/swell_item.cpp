/*
 * Animates the item's own scale between 1 and the swollen scale when either property changes,
 * starting from wherever the scale then stands.
 */
#include "platform/widgets/internal/swell_item.h"

namespace homeroom::widgets {

SwellItem::SwellItem(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &SwellItem::swollenChanged, this, &SwellItem::Swell);
    connect(this, &SwellItem::swollenScaleChanged, this, &SwellItem::Swell);
}

void SwellItem::componentComplete() {
    QQuickItem::componentComplete();
    setScale(_swollen ? _swollenScale : 1);
}

void SwellItem::Swell() {
    // Values set while QML is still creating the item must not animate; `componentComplete`
    // applies them at once.
    if (!isComponentComplete()) return;
    const qreal target = _swollen ? _swollenScale : 1;
    _swelling.stop();
    if (scale() == target) return;
    _swelling.setDuration(_duration);
    _swelling.setStartValue(scale());
    _swelling.setEndValue(target);
    _swelling.start();
}

}  // namespace homeroom::widgets
