#pragma once

#include <QQuickItem>

#include "platform/math/geometry.h"
#include "platform/rx/subject.h"

namespace homeroom::widgets {

/// What the kit's `TapArea` is made of: it takes the pointer, and tells a click from a drag.
class PointerItem : public QQuickItem {
    Q_OBJECT
    Q_PROPERTY(bool pressed READ IsPressed NOTIFY pressedChanged)
    /// Only for the look and for the game to read: the events are the same.
    Q_PROPERTY(bool interactable MEMBER _interactable NOTIFY interactableChanged)
    /// Keeps a press wherever it goes, even inside a list.
    Q_PROPERTY(bool followsPointer MEMBER _followsPointer)
    /// A rounded rectangle in which the pointer is not taken.
    Q_PROPERTY(QRectF hole MEMBER _hole)
    Q_PROPERTY(qreal holeRadius MEMBER _holeRadius)

public:
    PointerItem();

    bool IsPressed() const { return _pressed; }
    bool IsInteractable() const { return _interactable && !IsInInertGroup(); }
    /// Ends the press in progress, if there is one.
    void Release();
    bool contains(const QPointF& point) const override;

    const rx::Subject<Vector2> Presses = rx::Subject<Vector2>::Isolating();
    const rx::Subject<Vector2> Releases = rx::Subject<Vector2>::Isolating();
    const rx::Subject<Vector2> Clicks = rx::Subject<Vector2>::Isolating();

Q_SIGNALS:
    void pressedChanged();
    void interactableChanged();
    void clicked();
    void pointedAt(QPointF point);

private:
    bool IsInInertGroup() const;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override { Release(); }
    void wheelEvent(QWheelEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    bool _pressed = false;
    bool _dragged = false;
    bool _interactable = true;
    bool _followsPointer = false;
    QRectF _hole;
    qreal _holeRadius = 0;
    Vector2 _pressedAt{0};
    Vector2 _pointer{0};
};

}  // namespace homeroom::widgets
