/*
 * Follows one left-button press from start to end and reports it through Qt signals and rx
 * subjects alike. The press stores its starting point in scene coordinates, and moves update the
 * latest point and may mark it as a drag. Whatever ends the press goes through Release, and a
 * click is reported only after that.
 */
#include "platform/widgets/internal/pointer_item.h"

#include <QPainterPath>

#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/item_tree.h"
#include "platform/widgets/internal/stage_state.h"

namespace homeroom::widgets {
namespace {

/// In screen pixels.
constexpr float DragThreshold = 10;

}  // namespace

PointerItem::PointerItem() {
    setAcceptedMouseButtons(Qt::LeftButton);
}

bool PointerItem::contains(const QPointF& point) const {
    if (!QQuickItem::contains(point)) return false;
    // The path is built only for points within the hole's bounds. With a 100 by 100 hole of radius
    // 20, the point 2, 2 from its corner lies outside the rounding and is still taken.
    if (!_hole.contains(point)) return true;
    QPainterPath hole;
    hole.addRoundedRect(_hole, _holeRadius, _holeRadius);
    return !hole.contains(point);
}

bool PointerItem::IsInInertGroup() const {
    for (const QQuickItem* item = this; item; item = LogicalParent(*item)) {
        if (const Extras* extras = Extras::Find(*item); extras && extras->Inert) return true;
    }
    return false;
}

void PointerItem::mousePressEvent(QMouseEvent* event) {
    if (_pressed || IsInInertGroup()) return;
    // Keeping the grab stops a surrounding list from taking over the press once it starts to
    // scroll.
    setKeepMouseGrab(_followsPointer);
    setKeepTouchGrab(_followsPointer);
    StageState::Of(*this).Held = this;
    _pressedAt = _pointer = FromQt(event->scenePosition());
    _pressed = true;
    _dragged = false;
    Q_EMIT pressedChanged();
    Q_EMIT pointedAt(event->position());
    Presses.OnNext(_pressedAt);
}

void PointerItem::mouseMoveEvent(QMouseEvent* event) {
    if (!_pressed) return;
    _pointer = FromQt(event->scenePosition());
    // Once set, this stays set, so going back to the start makes no click. A move by (6, 8) is
    // exactly 10 and not yet a drag.
    _dragged = _dragged || glm::distance(_pointer, _pressedAt) > DragThreshold;
    if (_followsPointer || contains(event->position())) {
        Q_EMIT pointedAt(event->position());
    } else {
        Release();
    }
}

void PointerItem::mouseReleaseEvent(QMouseEvent* event) {
    // Worked out before Release, which clears _pressed.
    const bool clean = _pressed && !_dragged && contains(event->position()) && StageState::Of(*this).TouchCount <= 1;
    Release();
    if (!clean) return;
    Q_EMIT clicked();
    Clicks.OnNext(FromQt(event->scenePosition()));
}

void PointerItem::Release() {
    // The exchange makes a second call do nothing, as when losing the grab follows a release.
    if (!std::exchange(_pressed, false)) return;
    Q_EMIT pressedChanged();
    Releases.OnNext(_pointer);
}

void PointerItem::wheelEvent(QWheelEvent* event) {
    // The wheel goes on to a list around this item, but not to one that it covers.
    const QQuickItem* list = parentItem();
    while (list && !list->inherits("QQuickFlickable")) {
        list = list->parentItem();
    }
    event->setAccepted(!list);
}

void PointerItem::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // An item hidden or disabled in mid-press may never get the release event.
    if ((change == ItemVisibleHasChanged || change == ItemEnabledHasChanged) && !data.boolValue) Release();
}

}  // namespace homeroom::widgets
