#pragma once

#include <string_view>
#include <vector>

#include "game/characters/behaviour/tree/behaviour_tree_node.h"

namespace homeroom {

/// Writes one tree. A structural node stays open, and takes what follows as its children, until its `End`.
/// Misuse throws `InvalidOperationException`, a missing node `ArgumentException`.
class BehaviourTreeBuilder {
public:
    explicit BehaviourTreeBuilder(IBehaviourTreeTicker& ticker) : _ticker(ticker) {}

    BehaviourTreeBuilder& Do(NodePtr node);
    BehaviourTreeBuilder& DoAsSuccess(NodePtr node);
    BehaviourTreeBuilder& DoAsFailure(NodePtr node);
    BehaviourTreeBuilder& DoAsLogged(NodePtr node, bool includeStackTrace = true);
    BehaviourTreeBuilder& Splice(NodePtr subTree);

    BehaviourTreeBuilder& Sequence();
    BehaviourTreeBuilder& SequenceAsSuccess();
    BehaviourTreeBuilder& SequenceAsFailure();
    BehaviourTreeBuilder& SequenceIf(NodePtr condition);
    BehaviourTreeBuilder& Selector();
    BehaviourTreeBuilder& Parallel(int maxResults = 0);
    BehaviourTreeBuilder& RepeatUntil(NodePtr condition);
    BehaviourTreeBuilder& End();

    /// Returns the root. Nothing can be added afterwards.
    NodePtr Build();

private:
    struct OpenNode {
        IStructuralNode* Children;
        /// The same node, or the decorator around it.
        NodePtr Outer;
    };

    BehaviourTreeBuilder& AddLeaf(std::string_view operation, NodePtr node);
    template <class Decorator = void>
    BehaviourTreeBuilder& Open(std::string_view operation, std::shared_ptr<IStructuralNode> node);
    void RequireMutable(std::string_view operation) const;

    IBehaviourTreeTicker& _ticker;
    bool _isFinalized = false;
    NodePtr _currentNode;
    std::vector<OpenNode> _structuralNodes;
};

}  // namespace homeroom
