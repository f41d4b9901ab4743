/*
 * Turns calls on the typed wrappers into work on the Qt item behind them. Commands go out as
 * property writes or invoked methods, while pointer events come back as streams taken from the
 * item's own subjects. Value changes start as item signals and are mapped to the value read at
 * that moment.
 */
#include "platform/widgets/controls.h"

#include "platform/widgets/internal/conversions.h"
#include "platform/widgets/internal/item_tree.h"
#include "platform/widgets/internal/label_item.h"
#include "platform/widgets/internal/pointer_item.h"

namespace homeroom::widgets {
namespace {

// The member pointer picks the subject. If the native item is null or not a `PointerItem`, the
// stream never emits, so callers can subscribe without a check.
rx::Observable<Vector2> StreamOf(const Item& item, const rx::Subject<Vector2> PointerItem::* stream) {
    const auto* area = qobject_cast<PointerItem*>(item.Native());
    return area ? rx::Observable<Vector2>(area->*stream) : rx::Never<Vector2>();
}

}  // namespace

void Text::SetText(std::string_view text) const {
    Set("text", text);
    if (Native() && !Native()->property("term").toString().isEmpty()) SetTerm({});
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) const {
    const auto* label = qobject_cast<LabelItem*>(Native());
    return label ? label->LinkAt(label->mapFromScene(ToQt(screenPoint))) : std::nullopt;
}

void Group::SetInteractable(bool interactable) const {
    if (Native()) Extras::Of(*Native()).Inert = !interactable;
}

rx::Observable<Vector2> PointerArea::OnPressed() const {
    return StreamOf(*this, &PointerItem::Presses);
}

rx::Observable<Vector2> PointerArea::OnReleased() const {
    return StreamOf(*this, &PointerItem::Releases);
}

rx::Observable<Vector2> PointerArea::OnClicked() const {
    return StreamOf(*this, &PointerItem::Clicks);
}

void PointerArea::CancelPress() const {
    if (auto* area = qobject_cast<PointerItem*>(Native())) area->Release();
}

rx::Observable<bool> Toggle::OnValueChanged() const {
    // Captures a copy of the wrapper, since the stream can outlive this one.
    return OnSignal("toggled").Select([self = *this] { return self.IsOn(); });
}

rx::Observable<float> Slider::OnValueChanged() const {
    return OnSignal("moved").Select([self = *this] { return self.Value(); });
}

void ScrollView::ScrollTo(float offset, float seconds) const {
    if (!Native()) return;
    LayOutNow();
    QMetaObject::invokeMethod(Native(), "scrollTo", Q_ARG(double, offset), Q_ARG(double, seconds));
}

void ScrollView::ScrollTo(const Item& item, float seconds) const {
    if (!Native() || !item.Native()) return;
    LayOutNow();
    // The item's corner in the container's coordinates is the offset to scroll to: at (0, 340), a
    // vertical list goes to 340, a horizontal one to 0.
    const Vector2 corner = FromQt(item.Native()->mapToItem(&ContainerOf(*Native()), {0, 0}));
    ScrollTo(GetBool("horizontal") ? corner.x : corner.y, seconds);
}

}  // namespace homeroom::widgets
