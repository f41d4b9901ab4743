/*
 * Builds a tree from chained calls, using a stack of open structural nodes. Opening a node
 * attaches it to the innermost open one and pushes it, leaves go to the top of the stack, and
 * `End` pops it. The node closed last becomes the candidate for the root, which `Build` returns
 * once the stack is empty. After that, every call that would change the tree throws.
 */
#include "game/characters/behaviour/tree/behaviour_tree_builder.h"

#include "game/characters/behaviour/tree/decorator_nodes.h"
#include "game/characters/behaviour/tree/structural_nodes.h"
#include "platform/text/format.h"

namespace homeroom {
namespace {

// Returns the node it was given, so the check fits inside a constructor argument.
NodePtr Required(NodePtr node, std::string_view name) {
    if (!node) throw ArgumentException(text::Format("{0} is missing", name));
    return node;
}

}  // namespace

// `Decorator` wraps the new node for its parent, while children still go to the node inside. With
// `void` there is no wrapper, and `if constexpr` keeps `std::make_shared<void>` from being
// compiled.
template <class Decorator>
BehaviourTreeBuilder& BehaviourTreeBuilder::Open(std::string_view operation, std::shared_ptr<IStructuralNode> node) {
    RequireMutable(operation);
    NodePtr outer = node;
    if constexpr (!std::is_void_v<Decorator>) outer = std::make_shared<Decorator>(node);
    // Attached on opening, not on `End`, so siblings keep the order in which they were written.
    if (!_structuralNodes.empty()) _structuralNodes.back().Children->AddChild(outer);
    // `Children` is a plain pointer; `Outer` holds the ownership while the node is open.
    _structuralNodes.push_back({node.get(), std::move(outer)});
    return *this;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Do(NodePtr node) {
    return AddLeaf("Do", std::move(node));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::DoAsSuccess(NodePtr node) {
    return AddLeaf("DoAsSuccess", std::make_shared<AsSuccessNode>(std::move(node)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::DoAsFailure(NodePtr node) {
    return AddLeaf("DoAsFailure", std::make_shared<AsFailureNode>(std::move(node)));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::DoAsLogged(NodePtr node, bool includeStackTrace) {
    return AddLeaf("DoAsLogged", std::make_shared<LogNode>(std::move(node), includeStackTrace));
}

// Adds a finished tree as one child and does not open it, so the calls that follow still go to the
// current open node. The nesting check is made here as well as in `AddLeaf` to give a message that
// speaks of sub-trees.
BehaviourTreeBuilder& BehaviourTreeBuilder::Splice(NodePtr subTree) {
    subTree = Required(std::move(subTree), "subTree");
    RequireMutable("Splice");
    if (_structuralNodes.empty()) {
        throw InvalidOperationException("Can't splice an unnested sub-tree, there must be a parent-tree.");
    }
    return AddLeaf("Splice", std::move(subTree));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Sequence() {
    return Open("Sequence", std::make_shared<SequenceNode>());
}

BehaviourTreeBuilder& BehaviourTreeBuilder::SequenceAsSuccess() {
    return Open<AsSuccessNode>("SequenceAsSuccess", std::make_shared<SequenceNode>());
}

BehaviourTreeBuilder& BehaviourTreeBuilder::SequenceAsFailure() {
    return Open<AsFailureNode>("SequenceAsFailure", std::make_shared<SequenceNode>());
}

// The condition goes to the node's constructor and is not one of the children added up to `End`.
BehaviourTreeBuilder& BehaviourTreeBuilder::SequenceIf(NodePtr condition) {
    return Open("SequenceIf", std::make_shared<SequenceIfNode>(Required(std::move(condition), "condition")));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Selector() {
    return Open("Selector", std::make_shared<SelectorNode>());
}

BehaviourTreeBuilder& BehaviourTreeBuilder::Parallel(int maxResults) {
    return Open("Parallel", std::make_shared<ParallelNode>(maxResults));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::RepeatUntil(NodePtr condition) {
    // The only node made here that needs the ticker. The qualified name is needed because a plain
    // `RepeatUntil` would find this method.
    return Open("RepeatUntil",
                std::make_shared<homeroom::RepeatUntil>(Required(std::move(condition), "condition"), _ticker));
}

BehaviourTreeBuilder& BehaviourTreeBuilder::End() {
    RequireMutable("End");
    if (_structuralNodes.empty()) throw InvalidOperationException("There is no open node to end.");
    // Takes `Outer`, so a decorator is not lost. In
    // `Sequence().SequenceAsSuccess().Do(a).End().End()`, the first `End` leaves the
    // `AsSuccessNode` here and the second replaces it with the outer sequence, which becomes the
    // root.
    _currentNode = std::move(_structuralNodes.back().Outer);
    _structuralNodes.pop_back();
    return *this;
}

// `_currentNode` is set only by `End`, so the first check catches a builder on which nothing has
// been closed, and the second one that still has a node open. Calling `Build` again returns the
// same root.
NodePtr BehaviourTreeBuilder::Build() {
    if (!_currentNode) throw InvalidOperationException("Can't create a behaviour tree with zero nodes");
    if (!_structuralNodes.empty()) {
        throw InvalidOperationException("Cannot build tree from non-root node. Did you forget to call End()?");
    }
    _isFinalized = true;
    return _currentNode;
}

BehaviourTreeBuilder& BehaviourTreeBuilder::AddLeaf(std::string_view operation, NodePtr node) {
    RequireMutable(operation);
    if (_structuralNodes.empty()) {
        throw InvalidOperationException("Can't create an unnested ActionNode, it must be a leaf node.");
    }
    _structuralNodes.back().Children->AddChild(std::move(node));
    return *this;
}

void BehaviourTreeBuilder::RequireMutable(std::string_view operation) const {
    if (_isFinalized) throw InvalidOperationException(text::Format("Cannot add {0} to finalized tree", operation));
}

}  // namespace homeroom
