#pragma once

#include <functional>
#include <memory>

#include "platform/base/enum_names.h"
#include "platform/rx/disposable.h"

namespace homeroom {

enum class NodeStatus { Success = 0, Failure = 1 };
ENUM_NAMES(NodeStatus, Success, Failure);

using NodeCallback = std::function<void(NodeStatus)>;

/// A step of a behaviour tree. There is no running status: a node reports once, during `Execute` or later.
class IBehaviourTreeNode {
public:
    virtual ~IBehaviourTreeNode() = default;

    /// Does not stop an earlier run: wait for its report, or call `Stop`.
    virtual void Execute(NodeCallback onNodeCompleted) = 0;
    /// The last `Execute` will not report any more. Allowed at any time.
    virtual void Stop() = 0;
};

using NodePtr = std::shared_ptr<IBehaviourTreeNode>;

class IStructuralNode : public IBehaviourTreeNode {
public:
    virtual void AddChild(NodePtr child) = 0;
};

/// The pulse of the repeat loops.
class IBehaviourTreeTicker {
public:
    virtual ~IBehaviourTreeTicker() = default;
    [[nodiscard]] virtual rx::Disposable OnTick(std::function<void()> onTick) = 0;
};

}  // namespace homeroom
