/*
 * Runs child nodes in turn, side by side or in a loop, and turns their reports into one report to
 * the parent. Each node keeps the parent's callback in `_onCompleted` while it runs and gives it
 * up through `Report`, so one run reports at most once. Children may report from inside their own
 * `Execute`, so counters and flags are updated before a child is started.
 */
#include "game/characters/behaviour/tree/structural_nodes.h"

#include <utility>

namespace homeroom {
namespace {

/// Lets go of the callback first, since the node may be executed again from inside it.
void Report(NodeCallback& callback, NodeStatus status) {
    if (const auto onCompleted = std::exchange(callback, nullptr)) onCompleted(status);
}

}  // namespace

void CompositeNode::Stop() {
    for (const auto& child : _childNodes) {
        child->Stop();
    }
}

void SerialNode::Execute(NodeCallback onNodeCompleted) {
    _onCompleted = std::move(onNodeCompleted);
    _nextIndex = 0;
    Step(_goOn);
}

// Execute seeds this with `_goOn`, so a node without children reports `_goOn` itself: an empty
// sequence succeeds, an empty selector fails. In a selector, Failure, Failure, Success runs three
// children and reports Success.
void SerialNode::Step(NodeStatus previous) {
    if (previous != _goOn || _nextIndex == _childNodes.size()) return Report(_onCompleted, previous);
    _childNodes[_nextIndex++]->Execute([this](NodeStatus status) { Step(status); });
}

// The inherited Stop reaches the children but not the condition, which is why the condition may
// not stay pending.
void SequenceIfNode::Execute(NodeCallback onNodeCompleted) {
    _onCompleted = std::move(onNodeCompleted);
    _conditionalNode->Execute([this](NodeStatus condition) {
        if (condition == NodeStatus::Failure) return Report(_onCompleted, NodeStatus::Success);
        SequenceNode::Execute(std::move(_onCompleted));
    });
}

void ParallelNode::Execute(NodeCallback onNodeCompleted) {
    _onCompleted = std::move(onNodeCompleted);
    _completedCount = 0;
    _result = NodeStatus::Success;
    for (const auto& child : _childNodes) {
        // A child that reports at once may already have completed the node, and the remaining
        // children must then not start.
        if (!_onCompleted) return;
        child->Execute([this](NodeStatus status) { OnChildCompleted(status); });
    }
}

void ParallelNode::Stop() {
    _onCompleted = nullptr;
    CompositeNode::Stop();
}

// A failure only marks the result and does not end the run early. The count is at least 1 here, so
// a `_maxResults` of 0 never matches and the number of children decides: with two children, the
// second report completes the node.
void ParallelNode::OnChildCompleted(NodeStatus status) {
    if (status == NodeStatus::Failure) _result = status;
    ++_completedCount;
    if (_completedCount != _maxResults && _completedCount < std::ssize(_childNodes)) return;
    Report(_onCompleted, _result);
    CompositeNode::Stop();
}

void RepeatUntil::Execute(NodeCallback onNodeCompleted) {
    _onCompleted = std::move(onNodeCompleted);
    _nextIndex = 0;
    _isRunning = true;
    _isChildRunning = false;
    _previousNodeStatus = NodeStatus::Success;
    // Subscribed before the condition runs: if that reports at once, End has to find the
    // subscription in order to clear it.
    _ticks.Set(_ticker.OnTick([this] { OnTick(); }));
    _conditionalNode->Execute([this](NodeStatus status) { End(status); });
}

void RepeatUntil::Stop() {
    _isRunning = false;
    _ticks.Clear();
    _conditionalNode->Stop();
    CompositeNode::Stop();
}

// Children that report at once follow each other within one tick. A pending child ends the loop,
// and its report only records the status, so the next child waits for a later tick. A failure of
// the last child is likewise acted on one tick later, because the pass returns first.
void RepeatUntil::OnTick() {
    while (_isRunning && !_isChildRunning && !_childNodes.empty()) {
        if (_previousNodeStatus == NodeStatus::Failure) return End(NodeStatus::Failure);

        IBehaviourTreeNode& child = *_childNodes[_nextIndex];
        _nextIndex = (_nextIndex + 1) % _childNodes.size();
        _isChildRunning = true;
        child.Execute([this](NodeStatus status) {
            _isChildRunning = false;
            _previousNodeStatus = status;
        });
        if (_nextIndex == 0) return;
    }
}

void RepeatUntil::End(NodeStatus status) {
    // Stopping comes first, as the callback may execute this node again and a later Stop would end
    // the new run. Stop leaves `_onCompleted` alone, so there is still something to report to.
    Stop();
    Report(_onCompleted, status);
}

}  // namespace homeroom
