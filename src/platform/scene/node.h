#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rx/observable.h"
#include "platform/scene/figure.h"
#include "platform/scene/model.h"

namespace homeroom::scene {

struct NodeData;
class World;

/// A handle to an object of the scene tree; copies name the same object, and `const` applies to the handle alone.
/// Once the object is destroyed the handle says so, and using it is harmless. Using an empty handle throws.
class Node {
public:
    Node() = default;

    /// True for an empty handle too.
    bool IsDestroyed() const;
    explicit operator bool() const { return !IsDestroyed(); }
    bool operator==(const Node&) const = default;

    const std::string& Name() const;
    void SetName(std::string name) const;

    /// Empty for the world's root.
    Node Parent() const;
    /// Keeps the local pose unless asked to keep the one in the world.
    void SetParent(const Node& parent, bool keepWorldPose = false) const;
    std::vector<Node> Children() const;
    /// The first descendant of that name, depth first; or an empty handle.
    Node Find(std::string_view name) const;
    Node AddChild(std::string name, std::string_view model = {}, Vector3 localPosition = Vector3(0),
                  float yaw = 0) const;
    /// A copy with all its descendants, but without subscribers.
    Node Clone(const Node& parent) const;
    /// Takes effect, for all descendants too, at the end of the frame.
    void Destroy() const;
    void DestroyChildren() const;

    bool IsActiveSelf() const;
    /// Whether it and all its ancestors are active. Only then is it drawn, tapped and updated.
    bool IsActive() const;
    void SetActive(bool active) const;

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position) const;
    Quaternion LocalRotation() const;
    void SetLocalRotation(Quaternion rotation) const;
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale) const;
    Vector3 Position() const;
    void SetPosition(Vector3 position) const;
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation) const;
    Matrix WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    /// Null without a model.
    const scene::Model* Model() const;
    const std::string& ModelName() const;
    /// A name with any arguments, "table len=2"; nothing removes the model. Throws `ContentException`.
    void SetModel(std::string_view reference) const;
    /// Replaces the default of a parameter, in this node's model and all nested in it; no value restores it.
    void SetMaterial(std::string_view slot, std::string_view value) const;
    void SetMaterial(std::string_view slot, Color color) const;
    /// In the world, of the models of this node and its active descendants.
    Box Bounds() const;

    // These three apply to the descendants too.
    float Opacity() const;
    void SetOpacity(float opacity) const;
    /// Mixes the colours towards this one by its alpha: a see-through preview's hue.
    void SetTint(Color tint) const;
    /// Light added to every colour, from 0 to 1: the blink of a selection.
    void SetGlow(float glow) const;

    /// What the node's model is doing, if it has joints.
    scene::Figure& Figure() const;

    /// Makes a box in the node's own space answer taps.
    void AddTapBox(const Box& box) const;
    void ClearTapBoxes() const;
    /// Makes whatever the node and its descendants draw answer its taps too, each model by its bounds, so that a tap
    /// lands on what it shows and not on what lies behind it.
    void SetModelsTakeTaps(bool take) const;
    bool ModelsTakeTaps() const;
    /// Around the tap boxes, and what answers its taps of what it draws, in the world.
    Box TapBounds() const;
    /// Signals `OnTap`.
    void Tap() const;

    // These complete when the node is destroyed. What a subscriber throws is logged.
    rx::Observable<Unit> OnTap() const;
    /// When `IsActive` changes.
    rx::Observable<bool> OnActiveChanged() const;
    /// Every frame while active: the scaled time step in seconds.
    rx::Observable<float> OnUpdate() const;
    rx::Observable<float> OnLateUpdate() const;
    /// Ends as the node is destroyed, while it can still be read.
    IDisposer& Lifetime() const;

private:
    friend class World;
    friend struct NodeData;
    explicit Node(std::shared_ptr<NodeData> data) : _data(std::move(data)) {}
    NodeData& Data() const;

    std::shared_ptr<NodeData> _data;
};

}  // namespace homeroom::scene
