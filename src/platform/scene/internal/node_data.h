#pragma once

#include "platform/base/error_log.h"
#include "platform/scene/node.h"

namespace homeroom::scene {

/// Callbacks that may add to their own list while they run.
template <class... Args>
class Hooks {
public:
    bool IsEmpty() const { return _hooks.empty(); }
    void Add(std::function<void(Args...)> hook) {
        _hooks.push_back(std::make_unique<std::function<void(Args...)>>(std::move(hook)));
    }
    void Run(Args... args) const {
        for (size_t i = 0, count = _hooks.size(); i < count; ++i)
            error_log::Guarded([&] { (*_hooks[i])(args...); });
    }

private:
    std::vector<std::unique_ptr<std::function<void(Args...)>>> _hooks;
};

struct NodeHooks {
    Hooks<> Tap;
    Hooks<bool> ActiveChanged;
    Hooks<float> Update;
    Hooks<float> LateUpdate;
    Hooks<> Destroy;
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
};

struct NodeData : NodeProperties, std::enable_shared_from_this<NodeData> {
    /// Null once destroyed.
    World* Owner = nullptr;
    uint64_t Id = 0;
    NodeData* Parent = nullptr;
    std::vector<Node> Children;
    bool Active = true;
    NodeHooks Hooks;

    /// Under a destroyed parent the new node is destroyed from the start.
    static Node Create(NodeData& parent, NodeProperties properties);

    Node Handle() { return Node(shared_from_this()); }
    Matrix LocalMatrix() const { return Compose(Position, Rotation, Scale); }
    void Detach();
    /// Brings `Active` up to date, here and below, and runs the hooks.
    void RefreshActive();
    void RunDestroyHooks();
    /// Marks the subtree as destroyed and lets go of its hooks, which may hold handles.
    void Release();
    void ListForUpdates();
};

}  // namespace homeroom::scene
