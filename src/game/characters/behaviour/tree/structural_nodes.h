#pragma once

#include <vector>

#include "game/characters/behaviour/tree/behaviour_tree_node.h"

namespace homeroom {

/// Owns its children, and stops them all, running or not.
class CompositeNode : public IStructuralNode {
public:
    void AddChild(NodePtr child) final { _childNodes.push_back(std::move(child)); }
    void Stop() override;

protected:
    std::vector<NodePtr> _childNodes;
    NodeCallback _onCompleted;
};

/// Runs its children in turn for as long as they report `goOn`, and reports what the last of them did.
class SerialNode : public CompositeNode {
public:
    void Execute(NodeCallback onNodeCompleted) override;

protected:
    explicit SerialNode(NodeStatus goOn) : _goOn(goOn) {}

private:
    void Step(NodeStatus previous);

    NodeStatus _goOn;
    size_t _nextIndex = 0;
};

/// Succeeds when all children have; ends with the first that fails.
class SequenceNode : public SerialNode {
public:
    SequenceNode() : SerialNode(NodeStatus::Success) {}
};

/// Succeeds with the first child that does.
class SelectorNode final : public SerialNode {
public:
    SelectorNode() : SerialNode(NodeStatus::Failure) {}
};

/// A sequence that is skipped, with success, when its condition fails. The condition has to answer at once.
class SequenceIfNode final : public SequenceNode {
public:
    explicit SequenceIfNode(NodePtr conditionalNode) : _conditionalNode(std::move(conditionalNode)) {}
    void Execute(NodeCallback onNodeCompleted) override;

private:
    NodePtr _conditionalNode;
};

/// Starts all children, and reports once `maxResults` of them have (0 means all): success if each of those succeeded.
class ParallelNode final : public CompositeNode {
public:
    explicit ParallelNode(int maxResults) : _maxResults(maxResults) {}
    void Execute(NodeCallback onNodeCompleted) override;
    void Stop() override;

private:
    void OnChildCompleted(NodeStatus status);

    int _maxResults;
    int _completedCount = 0;
    NodeStatus _result = NodeStatus::Success;
};

/// Runs its children pass after pass, at most one pass a tick, until the condition reports or a child fails.
class RepeatUntil final : public CompositeNode {
public:
    RepeatUntil(NodePtr conditionalNode, IBehaviourTreeTicker& ticker)
        : _conditionalNode(std::move(conditionalNode)), _ticker(ticker) {}

    void Execute(NodeCallback onNodeCompleted) override;
    void Stop() override;

private:
    void OnTick();
    void End(NodeStatus status);

    NodePtr _conditionalNode;
    IBehaviourTreeTicker& _ticker;
    rx::SerialDisposable _ticks;
    size_t _nextIndex = 0;
    bool _isRunning = false;
    bool _isChildRunning = false;
    NodeStatus _previousNodeStatus = NodeStatus::Success;
};

}  // namespace homeroom
