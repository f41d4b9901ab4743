#pragma once

#include <string_view>

#include "game/characters/behaviour/tree/behaviour_tree_node.h"

namespace homeroom {

/// Runs a node, and reports `Result` whatever became of it.
template <NodeStatus Result>
class FixedResultNode final : public IBehaviourTreeNode {
public:
    explicit FixedResultNode(NodePtr decoratedNode) : _decoratedNode(std::move(decoratedNode)) {}

    void Execute(NodeCallback onNodeCompleted) override {
        _decoratedNode->Execute(
            [onNodeCompleted = std::move(onNodeCompleted)](NodeStatus) { onNodeCompleted(Result); });
    }
    void Stop() override { _decoratedNode->Stop(); }

private:
    NodePtr _decoratedNode;
};

using AsSuccessNode = FixedResultNode<NodeStatus::Success>;
using AsFailureNode = FixedResultNode<NodeStatus::Failure>;

/// Tells the information log what a node does, while a tree is being debugged.
class LogNode final : public IBehaviourTreeNode {
public:
    LogNode(NodePtr decoratedNode, bool includeStackTrace)
        : _decoratedNode(std::move(decoratedNode)), _includeStackTrace(includeStackTrace) {}

    void Execute(NodeCallback onNodeCompleted) override;
    void Stop() override;

private:
    void Log(std::string_view message) const;

    NodePtr _decoratedNode;
    bool _includeStackTrace;
};

}  // namespace homeroom
