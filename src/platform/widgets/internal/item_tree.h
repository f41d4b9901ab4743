#pragma once

#include <QPointer>
#include <QQuickItem>

#include "platform/math/geometry.h"
#include "platform/rx/subject.h"

namespace homeroom::widgets {

/// What the game keeps about an item beyond Qt's own properties. Made on first use; it ends with the item.
class Extras : public QQuickTransform {
    Q_OBJECT

public:
    static Extras& Of(QQuickItem& item);
    static const Extras* Find(const QQuickItem& item);
    ~Extras() override;

    Vector2 Offset() const { return _offset; }
    Vector2 Stretch() const { return _stretch; }
    void SetPose(Vector2 offset, Vector2 stretch);

    /// Qt tells only whether an item is shown, not what its own flag is while a parent hides it.
    bool Visible = true;
    bool Inert = false;
    /// The root of a file that the stage loaded.
    bool IsInstance = false;
    bool Doomed = false;
    const rx::SerialDisposable Following;

private:
    explicit Extras(QQuickItem& item);
    void applyTo(QMatrix4x4* matrix) const override;

    QQuickItem& _item;
    Vector2 _offset{0};
    Vector2 _stretch{1};
    bool _posed = false;
};

/// Turns a signal into a stream.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const rx::Subject<> Stream = rx::Subject<>::Isolating();

    Q_SLOT void Emit() { Stream.OnNext(); }
};

/// The inside of a `Layered`: it can be drawn in another layer while it stays, in every other respect, at home.
class CarrierItem : public QQuickItem {
    Q_OBJECT

public:
    ~CarrierItem() override { _mirroring.Dispose(); }

    QQuickItem& Home() const { return *static_cast<QQuickItem*>(parent()); }
    void MoveTo(QQuickItem& layer);

private:
    void Mirror();

    rx::Disposable _mirroring;
};

/// Parent and children as the QML files have them, whatever layer they are drawn in.
QQuickItem* LogicalParent(const QQuickItem& item);
QList<QQuickItem*> LogicalChildren(const QQuickItem& item);

/// Where children that are added at run time go: the item's `container`, if it has one.
QQuickItem& ContainerOf(QQuickItem& item);
void Adopt(QQuickItem& parent, QQuickItem& child);

/// The loaded files inside an item, innermost first. Deleted in this order, none sees its parent vanish.
QList<QPointer<QQuickItem>> InstancesInside(const QQuickItem& item);

/// The items that a path of names leads to. Of several with one name, those that a view declares beat those inside the
/// kit, and then those with fewest named items above them win.
QList<QQuickItem*> FindNamed(QQuickItem& owner, const QString& path);

/// The item that would take a press, as Qt delivers it.
QQuickItem* HitTest(QQuickItem& root, QPointF scenePoint);

std::string FileOf(const QQuickItem& item);

}  // namespace homeroom::widgets
