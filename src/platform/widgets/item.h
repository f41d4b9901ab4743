#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/rx/observable.h"

class QQuickItem;

namespace homeroom::widgets {

/// From back to front. `Default` holds what floats in the world, `System` what the device shows over the game.
enum class SortingLayers {
    Default = 10,
    HudUnderlay = 20,
    FullscreenPanels = 30,
    Panels = 30,
    HudOverlay = 40,
    Overlay = 50,
    System = 60,
};

using PropertyValue = std::variant<bool, int, double, std::string_view, Color>;

/// A cheap handle to one item of the interface. Once the item is gone, setters do nothing and getters give defaults.
///
/// Lengths are in the units of the QML files, except where a name says "screen": those are the window's logical pixels.
/// Both count from the top left. The pivot is the item's `transformOrigin`, by default its centre.
class Item {
public:
    /// What a tween holds on to, so that it may outlive a view.
    using TweenHandle = Item;

    /// Refers to nothing, and counts as destroyed.
    Item() = default;
    /// The item of that `objectName` inside `owner`, or along a path of names: "buyButton/price". An empty name is
    /// the owner itself.
    /// Throws `ContentException` if there is none, or no telling which is meant.
    Item(const Item& owner, std::string_view name);
    explicit Item(QQuickItem* item);

    bool operator==(const Item& other) const { return Native() == other.Native(); }
    bool Has(std::string_view name) const;
    std::string Name() const;
    void SetName(std::string_view name) const;

    bool IsDestroyed() const;
    /// Hides the item now and frees it, with everything inside, between frames.
    void Destroy() const;

    /// The item's own flag.
    bool Visible() const;
    void SetVisible(bool visible) const;
    /// Whether all that contains it is visible too.
    bool IsShown() const;

    float Alpha() const;
    void SetAlpha(float alpha) const;
    Vector2 Scale() const;
    void SetScale(Vector2 scale) const;
    void SetScale(float scale) const { SetScale(Vector2(scale)); }
    /// Degrees, clockwise.
    float Rotation() const;
    void SetRotation(float degrees) const;
    /// A shift on top of wherever anchors, a layout or following have put the item. Tweens move this.
    Vector2 Offset() const;
    void SetOffset(Vector2 offset) const;

    /// The top left corner within the parent.
    Vector2 Position() const;
    void SetPosition(Vector2 position) const;
    Vector2 Size() const;
    void SetSize(Vector2 size) const;
    Rect ScreenBounds() const;
    /// Where the pivot is.
    Vector2 ScreenPosition() const;
    void SetScreenPosition(Vector2 position) const;
    /// Rows, columns and grids arrange their children at the end of the frame. This makes those inside do it now.
    void LayOutNow() const;

    /// Each of these keeps the pivot on something from now on, in place of what it followed before.
    void Follow(Vector3 worldPoint) const;
    [[nodiscard]] rx::Disposable Follow(std::function<Vector3()> worldPoint) const;
    /// Stays where it is once the other item is gone.
    void Follow(const Item& other) const;
    void StopFollowing() const;

    Item Parent() const;
    /// Makes it the last child of `parent` (of its content, for a list or a card), with which it then ends.
    void SetParent(const Item& parent) const;
    std::vector<Item> Children() const;
    void SetSiblingIndex(int index) const;
    /// Makes it the last child: drawn over its siblings, and last in a row or column.
    void BringToFront() const;
    /// For a view that stands directly in a layer, or a `Layered` of the kit anywhere. Higher orders lie in front.
    void SetSortingLayer(SortingLayers layer, int order = 0) const;

    /// Writes a QML property, so that the file decides how a fact looks: `Set("selected", true)`.
    /// Like the getters and `Call`, it throws `ContentException` for a name that the item does not have.
    void Set(std::string_view property, const PropertyValue& value) const;
    void SetState(std::string_view state) const { Set("state", state); }
    bool GetBool(std::string_view property) const;
    double GetNumber(std::string_view property) const;
    std::string GetString(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    /// Whether the file gives the item that property: for an optional hint to whoever reads it.
    bool HasProperty(std::string_view property) const;
    /// Calls a QML function without parameters.
    void Call(std::string_view function) const;
    /// Each emission of a QML signal without parameters.
    rx::Observable<Unit> OnSignal(std::string_view signal) const;

    /// For the platform. Null once the item is gone.
    QQuickItem* Native() const;

protected:
    /// Like the public constructor, for an item that must have the given property.
    Item(const Item& owner, std::string_view name, std::string_view property);

private:
    struct Handle;

    std::shared_ptr<const Handle> _handle;
};

}  // namespace homeroom::widgets
