/*
 * Looks up named items in a Qt Quick scene and reads, writes and moves them through handles that
 * outlast them. A handle pairs a guarded pointer with the item's Extras, which hold its wished
 * visibility, offset, stretch, following and doomed mark. Methods go through Native(), which is
 * null once the item is gone or doomed. Names that match nothing throw through Reject. Following
 * and sorting layers also need a current Stage.
 */
#include "platform/widgets/item.h"

#include <QMetaMethod>
#include <QQmlProperty>

#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/item_tree.h"
#include "platform/widgets/internal/stage_state.h"
#include "platform/widgets/stage.h"

namespace homeroom::widgets {
namespace {

/// At a scale of zero Qt cannot map a point into the item, and finds it under the pointer where it is not.
constexpr float SmallestScale = 0.0001F;

[[noreturn]] void Reject(const QQuickItem& item, std::string_view problem, std::string_view name) {
    throw ContentException(
        fmt::format("{}: \"{}\" {} \"{}\"", FileOf(item), item.objectName().toStdString(), problem, name));
}

// A null owner gives null, so looking inside a destroyed view yields another empty handle. With a
// live owner there must be exactly one match: taking the first of several would hide an ambiguous
// name.
QQuickItem* Find(QQuickItem* owner, std::string_view name) {
    if (!owner) return nullptr;
    const QList<QQuickItem*> matches = FindNamed(*owner, ToQt(name));
    if (matches.size() != 1) {
        Reject(*owner, matches.isEmpty() ? "holds no item named" : "holds several items named", name);
    }
    return matches.first();
}

QQmlProperty PropertyOf(QQuickItem& item, std::string_view name) {
    QQmlProperty property(&item, ToQt(name));
    if (!property.isProperty()) Reject(item, "has no property", name);
    return property;
}

QVariant Read(QQuickItem* item, std::string_view name) {
    return item ? PropertyOf(*item, name).read() : QVariant();
}

// Qt looks methods up by full signature, so "close" is sought as "close()" and an overload with
// parameters does not match. Signals count as methods too.
QMetaMethod MethodOf(const QQuickItem& item, std::string_view name) {
    const int index = item.metaObject()->indexOfMethod(fmt::format("{}()", name).c_str());
    if (index < 0) Reject(item, "has no function or signal", name);
    return item.metaObject()->method(index);
}

QVariant ToVariant(const PropertyValue& value) {
    return std::visit(
        []<class T>(const T& held) -> QVariant {
            if constexpr (std::is_arithmetic_v<T>) {
                return held;
            } else {
                return ToQt(held);
            }
        },
        value);
}

// Places the item at once and again at each OnFollow. The closure holds an Item, not a raw
// pointer, so after destruction IsShown is false and nothing happens. A hidden item is skipped,
// and catches up at the first OnFollow after it is shown.
rx::Disposable KeepOn(const Item& item, std::function<std::optional<Vector2>()> screenPoint) {
    if (!item.Native()) return {};
    const auto place = [item, screenPoint = std::move(screenPoint)] {
        if (!item.IsShown()) return;
        if (const std::optional<Vector2> point = screenPoint()) item.SetScreenPosition(*point);
    };
    const rx::Disposable following = Stage::Current().State().OnFollow.Subscribe(place);
    Extras::Of(*item.Native()).Following.Set(following);
    place();
    return following;
}

// Children go first, since a row or column takes its size from theirs: an outer column polished
// earlier would measure inner rows not yet arranged.
void LayOut(QQuickItem& item) {
    for (QQuickItem* child : item.childItems()) {
        LayOut(*child);
    }
    item.ensurePolished();
}

}  // namespace

struct Item::Handle {
    QPointer<QQuickItem> Target;
    /// A child of the item, so it is there whenever the item is.
    Extras& More;
};

Item::Item(QQuickItem* item) {
    if (item) _handle = std::make_shared<Handle>(Handle{item, Extras::Of(*item)});
}

Item::Item(const Item& owner, std::string_view name) : Item(Find(owner.Native(), name)) {}

// The check runs at construction, so a QML file without the property fails when the handle is made
// and not at a later write.
Item::Item(const Item& owner, std::string_view name, std::string_view property) : Item(owner, name) {
    if (Native()) PropertyOf(*Native(), property);
}

// An item counts as gone from the moment Destroy marks it, though Qt frees it later. The pointer
// is tested before More, which refers to a child that dies with the item.
QQuickItem* Item::Native() const {
    return _handle && _handle->Target && !_handle->More.Doomed ? _handle->Target.data() : nullptr;
}

bool Item::Has(std::string_view name) const {
    return Native() && !FindNamed(*Native(), ToQt(name)).isEmpty();
}

std::string Item::Name() const {
    return Native() ? Native()->objectName().toStdString() : std::string();
}

void Item::SetName(std::string_view name) const {
    if (Native()) Native()->setObjectName(ToQt(name));
}

bool Item::IsDestroyed() const {
    return !Native();
}

// Hiding has to come before marking, as SetVisible does nothing once the item is doomed. The local
// pointer is needed for the same reason. A second call returns early.
void Item::Destroy() const {
    const QPointer<QQuickItem> item = Native();
    if (!item) return;
    SetVisible(false);
    // The search covers the whole object tree below the item, so handles to inner items go dead at
    // the same moment.
    for (Extras* extras : item->findChildren<Extras*>()) {
        extras->Doomed = true;
    }
    for (QQuickItem* instance : InstancesInside(*item)) {
        instance->deleteLater();
    }
    item->deleteLater();
}

// Qt's isVisible() is false for whatever sits in a hidden parent, so there the flag stored in
// Extras answers instead. Under a visible parent isVisible() is the item's own state.
bool Item::Visible() const {
    const QQuickItem* item = Native();
    if (!item) return false;
    return item->parentItem() && !item->parentItem()->isVisible() ? _handle->More.Visible : item->isVisible();
}

void Item::SetVisible(bool visible) const {
    if (!Native()) return;
    _handle->More.Visible = visible;
    Native()->setVisible(visible);
}

bool Item::IsShown() const {
    return Native() && Native()->isVisible();
}

float Item::Alpha() const {
    return Native() ? float(Native()->opacity()) : 0;
}

void Item::SetAlpha(float alpha) const {
    if (Native()) Native()->setOpacity(alpha);
}

// Multiplies Qt's single scale by the stretch: after SetScale((2, 3)) Qt holds 2 and the stretch
// is (1, 1.5), which gives (2, 3) back.
Vector2 Item::Scale() const {
    if (!Native()) return Vector2(0);
    const Vector2 scale = float(Native()->scale()) * _handle->More.Stretch();
    // An axis held at the smallest scale reads as zero: 0.0001 is not above 0.0002, so it is
    // multiplied by 0.
    return scale * Vector2(glm::greaterThan(scale, Vector2(2 * SmallestScale)));
}

void Item::SetScale(Vector2 scale) const {
    if (!Native()) return;
    // Zero and negative scales are raised to the smallest one, which also keeps the division by
    // scale.x from dividing by zero.
    scale = glm::max(scale, SmallestScale);
    Native()->setScale(scale.x);
    _handle->More.SetPose(Offset(), scale / scale.x);
}

float Item::Rotation() const {
    return Native() ? float(Native()->rotation()) : 0;
}

void Item::SetRotation(float degrees) const {
    if (Native()) Native()->setRotation(degrees);
}

Vector2 Item::Offset() const {
    return Native() ? _handle->More.Offset() : Vector2(0);
}

void Item::SetOffset(Vector2 offset) const {
    if (Native()) _handle->More.SetPose(offset, _handle->More.Stretch());
}

Vector2 Item::Position() const {
    return Native() ? FromQt(Native()->position()) : Vector2(0);
}

void Item::SetPosition(Vector2 position) const {
    if (Native()) Native()->setPosition(ToQt(position));
}

Vector2 Item::Size() const {
    return Native() ? Vector2(Native()->width(), Native()->height()) : Vector2(0);
}

void Item::SetSize(Vector2 size) const {
    if (Native()) Native()->setSize({size.x, size.y});
}

Rect Item::ScreenBounds() const {
    return Native() ? FromQt(Native()->mapRectToScene(Native()->boundingRect())) : Rect();
}

Vector2 Item::ScreenPosition() const {
    return Native() ? FromQt(Native()->mapToScene(Native()->transformOriginPoint())) : Vector2(0);
}

// Qt positions the top left corner, so the pivot is taken off: for a 40 by 20 item with its pivot
// in the centre, a target at (100, 50) in the parent gives (80, 40).
void Item::SetScreenPosition(Vector2 position) const {
    QQuickItem* item = Native();
    if (item) item->setPosition(item->parentItem()->mapFromScene(ToQt(position)) - item->transformOriginPoint());
}

void Item::LayOutNow() const {
    if (Native()) LayOut(*Native());
}

void Item::Follow(Vector3 worldPoint) const {
    Follow([worldPoint] { return worldPoint; }).Detach();
}

// The projection is looked up at each placement, so one set later takes effect without following
// again. While there is none, the item stays put.
rx::Disposable Item::Follow(std::function<Vector3()> worldPoint) const {
    return KeepOn(*this, [worldPoint = std::move(worldPoint)] {
        const auto& project = Stage::Current().State().Projection;
        return project ? std::optional(project(worldPoint())) : std::nullopt;
    });
}

void Item::Follow(const Item& other) const {
    KeepOn(*this, [other] { return other.IsDestroyed() ? std::nullopt : std::optional(other.ScreenPosition()); });
}

void Item::StopFollowing() const {
    if (Native()) _handle->More.Following.Clear();
}

Item Item::Parent() const {
    return Item(Native() ? Native()->parentItem() : nullptr);
}

void Item::SetParent(const Item& parent) const {
    if (!Native() || !parent.Native()) return;
    Adopt(ContainerOf(*parent.Native()), *Native());
    BringToFront();
}

std::vector<Item> Item::Children() const {
    std::vector<Item> children;
    if (!Native()) return children;
    for (QQuickItem* child : LogicalChildren(ContainerOf(*Native()))) {
        // A repeater, such as the kit's `Samples`, stands among the children without being one of them.
        if (Item item(child); !item.IsDestroyed() && !child->inherits("QQuickRepeater")) children.push_back(item);
    }
    return children;
}

// The index counts among the siblings without this item, so it is the place the item ends up in: A
// of [A, B, C] moved to 1 goes before C, giving B, A, C. An index past the end brings it to the
// front.
void Item::SetSiblingIndex(int index) const {
    if (!Native()) return;
    std::vector<Item> others = Parent().Children();
    std::erase(others, *this);
    if (index >= std::ssize(others)) return BringToFront();
    Native()->stackBefore(others[std::max(index, 0)].Native());
}

void Item::BringToFront() const {
    if (!Native()) return;
    const QQuickItem* last = Native()->parentItem()->childItems().constLast();
    if (last != Native()) Native()->stackAfter(last);
}

// If the item's container is a carrier, the carrier moves; an item directly in a layer is itself
// adopted by the new layer. The order becomes the z of whichever moved.
void Item::SetSortingLayer(SortingLayers layer, int order) const {
    QQuickItem* item = Native();
    if (!item) return;
    StageState& stage = Stage::Current().State();
    if (auto* carrier = qobject_cast<CarrierItem*>(&ContainerOf(*item))) {
        carrier->MoveTo(stage.Layer(layer));
        carrier->setZ(order);
    } else if (stage.IsLayer(item->parentItem())) {
        Adopt(stage.Layer(layer), *item);
        item->setZ(order);
    } else {
        Reject(*item, "cannot change its sorting layer unless it is a", "Layered");
    }
}

void Item::Set(std::string_view property, const PropertyValue& value) const {
    if (!Native()) return;
    // An unknown name has already thrown in PropertyOf; write() returns false when, for instance,
    // the value cannot be converted to the property's type.
    if (!PropertyOf(*Native(), property).write(ToVariant(value))) Reject(*Native(), "refuses the value for", property);
}

bool Item::HasProperty(std::string_view property) const {
    return Native() && QQmlProperty(Native(), ToQt(property)).isProperty();
}

bool Item::GetBool(std::string_view property) const {
    return Read(Native(), property).toBool();
}

double Item::GetNumber(std::string_view property) const {
    return Read(Native(), property).toDouble();
}

std::string Item::GetString(std::string_view property) const {
    return Read(Native(), property).toString().toStdString();
}

Color Item::GetColor(std::string_view property) const {
    return FromQt(Read(Native(), property).value<QColor>());
}

void Item::Call(std::string_view function) const {
    if (Native()) MethodOf(*Native(), function).invoke(Native());
}

// The first call for a signal adds a relay as a child, named after the signal; later calls find it
// by that name and share its stream. The relay dies with the item.
rx::Observable<Unit> Item::OnSignal(std::string_view signal) const {
    QQuickItem* item = Native();
    if (!item) return {};
    auto* relay = item->findChild<SignalRelay*>(ToQt(signal), Qt::FindDirectChildrenOnly);
    if (!relay) {
        const QMetaMethod source = MethodOf(*item, signal);
        relay = new SignalRelay(item);
        relay->setObjectName(ToQt(signal));
        QObject::connect(item, source, relay, relay->metaObject()->method(relay->metaObject()->indexOfSlot("Emit()")));
    }
    return relay->Stream;
}

}  // namespace homeroom::widgets
