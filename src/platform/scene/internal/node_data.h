#pragma once

#include "platform/rx/subject.h"
#include "platform/scene/node.h"

namespace homeroom::scene {

/// Made on first use: most nodes are never listened to.
struct NodeEvents {
    rx::Subject<> Tap = rx::Subject<>::Isolating();
    rx::Subject<bool> ActiveChanged = rx::Subject<bool>::Isolating();
    rx::Subject<float> Update = rx::Subject<float>::Isolating();
    rx::Subject<float> LateUpdate = rx::Subject<float>::Isolating();
    rx::CompositeDisposable Lifetime;
    bool ListedForUpdates = false;

    void End() const;
};

/// What a clone copies.
struct NodeProperties {
    std::string Name;
    bool ActiveSelf = true;
    Vector3 Position{0};
    Quaternion Rotation{1, 0, 0, 0};
    Vector3 Scale{1};
    std::string ModelName;
    scene::Materials Materials;
    const scene::Model* Model = nullptr;
    float Opacity = 1;
    float Glow = 0;
    Color Tint{1, 1, 1, 0};
    scene::Figure Figure;
    std::vector<Box> TapBoxes;
    bool ModelsTakeTaps = false;
};

struct NodeData : NodeProperties, std::enable_shared_from_this<NodeData> {
    /// Null once destroyed.
    World* Owner = nullptr;
    uint64_t Id = 0;
    NodeData* Parent = nullptr;
    std::vector<Node> Children;
    bool Active = true;
    std::optional<NodeEvents> Events;

    /// Under a destroyed parent the new node is destroyed from the start.
    static Node Create(NodeData& parent, NodeProperties properties);

    Node Handle() { return Node(shared_from_this()); }
    Matrix LocalMatrix() const { return Compose(Position, Rotation, Scale); }
    void Detach();
    /// Brings `Active` up to date, here and below, and signals the changes.
    void RefreshActive();
    /// Ends the lifetimes and streams of the subtree.
    void EndEvents();
    /// Marks the subtree as destroyed.
    void Release();
    NodeEvents& Listen();
    NodeEvents& ListenForUpdates();
};

}  // namespace homeroom::scene
