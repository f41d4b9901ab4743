#pragma once

#include <optional>

#include "platform/widgets/item.h"

namespace homeroom::widgets {

/// A `Label`, or anything else of the kit that has a `text`.
class Text : public Item {
public:
    Text(const Item& owner, std::string_view name) : Item(owner, name, "text") {}

    /// May hold the tags that rich_text.h lists. Replaces a term.
    void SetText(std::string_view text) const;
    /// Shows the term's translation, and keeps up with the language.
    void SetTerm(std::string_view term) const { Set("term", term); }
    std::string GetText() const { return GetString("text"); }
    void SetColor(Color color) const { Set("color", color); }
    /// The id of the `link` tag under a point.
    std::optional<std::string> LinkAt(Vector2 screenPoint) const;
};

/// An `Icon`, or anything else of the kit that has a `source`.
class Image : public Item {
public:
    Image(const Item& owner, std::string_view name) : Item(owner, name, "source") {}

    /// The name of a file in assets/icons, "model:NAME" for a picture of a 3D model, or empty for nothing.
    void SetSource(std::string_view source) const { Set("source", source); }
    Color Tint() const { return GetColor("tint"); }
    void SetTint(Color tint) const { Set("tint", tint); }
    /// Shows this share of the picture, clockwise from the top.
    void SetFill(float share) const { Set("fill", share); }
};

/// Any item, as the switch for all the buttons inside it.
class Group : public Item {
public:
    Group(const Item& owner, std::string_view name) : Item(owner, name) {}
    explicit Group(const Item& item) : Item(item) {}

    /// While false, they swallow taps without a sound.
    void SetInteractable(bool interactable) const;
    /// While false, taps pass through to whatever lies beneath.
    void SetBlocksPointer(bool blocks) const { Set("enabled", blocks); }
};

/// A `Bar` or a `Ring`.
class Bar : public Item {
public:
    Bar(const Item& owner, std::string_view name) : Item(owner, name, "fillColor") {}

    /// From 0 to 1.
    float Value() const { return float(GetNumber("value")); }
    void SetValue(float share) const { Set("value", share); }
    void SetColor(Color color) const { Set("fillColor", color); }
};

/// A `TapArea`, or any button of the kit. Its streams carry the screen position, whether it is interactable or not.
class PointerArea : public Item {
public:
    PointerArea(const Item& owner, std::string_view name) : Item(owner, name, "pressed") {}

    rx::Observable<Vector2> OnPressed() const;
    /// Once for each press: when the pointer is lifted or leaves, a list starts to scroll, or the area is hidden.
    rx::Observable<Vector2> OnReleased() const;
    /// Follows the release of a press that was neither dragged nor cancelled, with no second finger down.
    rx::Observable<Vector2> OnClicked() const;
    /// Releases the press in progress without a click.
    void CancelPress() const;

    void SetInteractable(bool interactable) const { Set("interactable", interactable); }
};

class Toggle : public PointerArea {
public:
    using PointerArea::PointerArea;

    bool IsOn() const { return GetBool("checked"); }
    void SetOn(bool on) const { Set("checked", on); }
    /// The player's changes only.
    rx::Observable<bool> OnValueChanged() const;
};

class Slider : public PointerArea {
public:
    using PointerArea::PointerArea;

    /// From 0 to 1.
    float Value() const { return float(GetNumber("value")); }
    void SetValue(float share) const { Set("value", share); }
    /// The player's changes only.
    rx::Observable<float> OnValueChanged() const;
};

/// A `ScrollList`. Views whose parent it is made join its list.
class ScrollView : public Item {
public:
    ScrollView(const Item& owner, std::string_view name) : Item(owner, name, "range") {}

    /// How far it is scrolled from the start.
    float ScrollOffset() const { return float(GetNumber("offset")); }
    /// Both stop at the end of the content.
    void ScrollTo(float offset, float seconds = 0) const;
    /// Brings an item inside it to the start of the visible part.
    void ScrollTo(const Item& item, float seconds = 0) const;
};

}  // namespace homeroom::widgets
