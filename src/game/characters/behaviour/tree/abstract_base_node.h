#pragma once

#include <optional>

#include "core/lifetime/custom_lifecycle.h"
#include "game/characters/behaviour/tree/behaviour_tree_node.h"
#include "platform/rx/observable.h"

namespace homeroom {

/// The base of every leaf. A leaf that waits needs its actor's disposer; one that answers at once does not.
class AbstractBaseNode : public IBehaviourTreeNode {
public:
    void Execute(NodeCallback onNodeCompleted) final;
    void Stop() final;

protected:
    AbstractBaseNode() = default;
    explicit AbstractBaseNode(IDisposer& disposer) : _disposer(&disposer) {}

    /// Before the first execution, and before the first after each `Stop`.
    virtual void OnStart() {}
    /// Has to lead to one `Complete`, now or later.
    virtual void OnExecute() = 0;
    /// Only for a node that has been started since it was last stopped.
    virtual void OnStop() {}

    /// Does nothing if the node has been stopped meanwhile, be it by its own action.
    void Complete(NodeStatus status);
    void Succeed() { Complete(NodeStatus::Success); }
    void Fail() { Complete(NodeStatus::Failure); }
    void SucceedIf(bool condition) { Complete(condition ? NodeStatus::Success : NodeStatus::Failure); }
    void SucceedOn(const rx::Observable<>& event);

    /// Ends when the node is stopped.
    IDisposer& NodeLifecycle() { return Ensure(_nodeLifecycle); }
    /// Ends when the node reports or is stopped.
    IDisposer& ExecutionLifecycle() { return Ensure(_executionLifecycle); }

private:
    CustomLifecycle& Ensure(std::optional<CustomLifecycle>& lifecycle);

    IDisposer* _disposer = nullptr;
    std::optional<CustomLifecycle> _nodeLifecycle;
    std::optional<CustomLifecycle> _executionLifecycle;
    NodeCallback _onNodeCompleted;
    bool _started = false;
};

}  // namespace homeroom
