/*
 * Finds and places items in a tree where some are drawn away from where they belong. A
 * `CarrierItem` sits visually in another layer but copies the placement and opacity of its home,
 * and the logical parent and children put it back under that home. Lookups by name follow the
 * logical tree, while hit tests follow the visual one, as taps land on what is drawn. `Extras`
 * hang on an item as a child object and hold its added state and pose.
 */
#include "platform/widgets/internal/item_tree.h"

#include <QQmlContext>

#include <QMatrix4x4>

#include "platform/widgets/internal/stage_state.h"

namespace homeroom::widgets {
namespace {

/// The named items below `item` that have no named item between them and it.
void CollectNamed(const QQuickItem& item, QList<QQuickItem*>& named) {
    for (QQuickItem* child : LogicalChildren(item)) {
        if (child->objectName().isEmpty()) {
            CollectNamed(*child, named);
        } else {
            named += child;
        }
    }
}

// Searches level by level, where a level is the named items with the same number of named ones
// above them. The nearest level with a match from outside the kit wins, with all its matches.
// Matches inside the kit's own files are kept from their nearest level only, and returned if
// nothing else turns up.
QList<QQuickItem*> FindNearest(const QQuickItem& owner, const QString& name) {
    QList<QQuickItem*> partsOfTheKit;
    QList<QQuickItem*> level;
    CollectNamed(owner, level);
    while (!level.isEmpty()) {
        QList<QQuickItem*> matches = level;
        matches.removeIf([&](const QQuickItem* item) { return item->objectName() != name; });
        if (partsOfTheKit.isEmpty()) partsOfTheKit = matches;
        matches.removeIf([](const QQuickItem* item) { return FileOf(*item).starts_with("kit/"); });
        if (!matches.isEmpty()) return matches;
        // Empties `level` for the next round while the old list is still being walked.
        for (const QQuickItem* item : std::exchange(level, {})) {
            CollectNamed(*item, level);
        }
    }
    return partsOfTheKit;
}

}  // namespace

Extras::Extras(QQuickItem& item) : QQuickTransform(&item), Visible(item.isVisible()), _item(item) {
    // `isVisible` is also false when only the parent is hidden, so it says nothing of the item's
    // own setting then, and shown is assumed.
    if (item.parentItem() && !item.parentItem()->isVisible()) Visible = true;
}

Extras::~Extras() {
    Following.Dispose();
}

const Extras* Extras::Find(const QQuickItem& item) {
    return item.findChild<Extras*>(QString(), Qt::FindDirectChildrenOnly);
}

// The new object is made a child of the item, which owns it and lets later calls find it again.
Extras& Extras::Of(QQuickItem& item) {
    auto* extras = item.findChild<Extras*>(QString(), Qt::FindDirectChildrenOnly);
    return extras ? *extras : *new Extras(item);
}

void Extras::SetPose(Vector2 offset, Vector2 stretch) {
    if (offset == _offset && stretch == _stretch) return;
    _offset = offset;
    _stretch = stretch;
    // The transform joins the item's list with the first real change of pose, and only once; a
    // second entry would apply the pose twice.
    if (!std::exchange(_posed, true)) appendToItem(&_item);
    update();
}

void Extras::applyTo(QMatrix4x4* matrix) const {
    const QVector3D pivot(_item.transformOriginPoint());
    // The last step acts on a point first. With the pivot at (50, 20), a stretch of 2 and no
    // offset, (60, 20) becomes (10, 0), then (20, 0), then (70, 20). The offset itself is not
    // stretched.
    matrix->translate(QVector3D(_offset.x, _offset.y, 0) + pivot);
    matrix->scale(_stretch.x, _stretch.y);
    matrix->translate(-pivot);
}

void CarrierItem::MoveTo(QQuickItem& layer) {
    setParentItem(&layer);
    // A later move to another layer keeps the running subscription.
    if (_mirroring.IsDisposed()) _mirroring = StageState::Of(*this).OnCarry.Subscribe([this] { Mirror(); });
    Mirror();
}

void CarrierItem::Mirror() {
    if (!isVisible()) return;
    const QTransform placement = Home().itemTransform(parentItem(), nullptr);
    setPosition({placement.dx(), placement.dy()});
    // The length of the transformed x axis, so that turning does not distort it: doubled and
    // turned by 90 degrees, m11 is 0 and m12 is 2, giving 2.
    setScale(std::hypot(placement.m11(), placement.m12()));
    qreal opacity = 1;
    // The layer does not pass on the fading around the home, so it is multiplied up here: 0.5
    // within 0.5 gives 0.25.
    for (const QQuickItem* item = &Home(); item; item = item->parentItem()) {
        opacity *= item->opacity();
    }
    setOpacity(opacity);
}

QQuickItem* LogicalParent(const QQuickItem& item) {
    const auto* carrier = qobject_cast<const CarrierItem*>(&item);
    return carrier ? &carrier->Home() : item.parentItem();
}

QList<QQuickItem*> LogicalChildren(const QQuickItem& item) {
    QList<QQuickItem*> children = item.childItems();
    children.removeIf([](QQuickItem* child) { return qobject_cast<CarrierItem*>(child) != nullptr; });
    // The carrier is looked up as an object child of its home, since its visual parent is the
    // layer.
    if (auto* carrier = item.findChild<CarrierItem*>(QString(), Qt::FindDirectChildrenOnly)) children += carrier;
    return children;
}

QQuickItem& ContainerOf(QQuickItem& item) {
    auto* container = item.property("container").value<QQuickItem*>();
    return container ? *container : item;
}

void Adopt(QQuickItem& parent, QQuickItem& child) {
    // The object parent governs lifetime, the visual parent placement and drawing; setting one
    // does not set the other.
    child.setParent(&parent);
    child.setParentItem(&parent);
}

QList<QPointer<QQuickItem>> InstancesInside(const QQuickItem& item) {
    QList<QPointer<QQuickItem>> instances;
    for (QQuickItem* child : LogicalChildren(item)) {
        // Inner instances come before the one that holds them.
        instances += InstancesInside(*child);
        if (const Extras* extras = Extras::Find(*child); extras && extras->IsInstance) instances += child;
    }
    return instances;
}

QList<QQuickItem*> FindNamed(QQuickItem& owner, const QString& path) {
    if (path.isEmpty()) return {&owner};
    const qsizetype slash = path.indexOf('/');
    const QList<QQuickItem*> matches = FindNearest(owner, path.left(slash));
    // A step with no match or several ends the walk and returns that step's matches, so a single
    // result means that the whole path was resolved.
    return slash < 0 || matches.size() != 1 ? matches : FindNamed(*matches.first(), path.mid(slash + 1));
}

QQuickItem* HitTest(QQuickItem& root, QPointF scenePoint) {
    if (!root.isVisible() || !root.isEnabled()) return nullptr;
    // Tested early only for clipping items, as children may stick out of the others.
    const auto inside = [&] { return root.contains(root.mapFromScene(scenePoint)); };
    if (root.clip() && !inside()) return nullptr;

    QList<QQuickItem*> children = root.childItems();
    // Sorting copies the list, and few items need it.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        // Must be stable: of siblings with equal z the later one lies on top, and the loop below
        // tries it first.
        std::stable_sort(children.begin(), children.end(), [](auto* a, auto* b) { return a->z() < b->z(); });
    }
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* hit = HitTest(**child, scenePoint)) return hit;
    }
    return root.acceptedMouseButtons() != Qt::NoButton && inside() ? &root : nullptr;
}

std::string FileOf(const QQuickItem& item) {
    const QQmlContext* context = qmlContext(&item);
    // Keeps what follows the last "/views/", so a path ending in "/views/kit/Bar.qml" gives
    // "kit/Bar.qml", the form whose prefix `FindNearest` tests.
    return context ? context->baseUrl().path().section("/views/", -1).toStdString() : "the stage";
}

}  // namespace homeroom::widgets
