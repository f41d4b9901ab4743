/*
 * Runs the life of a leaf: `Execute` stores the callback and starts the work, `Complete` reports
 * once, and `Stop` ends everything without reporting. A leaf can be executed many times between
 * two stops, so `_started` outlasts a completion and only `Stop` clears it.
 */
#include "game/characters/behaviour/tree/abstract_base_node.h"

#include "platform/base/type_name.h"

namespace homeroom {

void AbstractBaseNode::Execute(NodeCallback onNodeCompleted) {
    // Stored before any hook runs, because a leaf may complete inside `OnExecute`, and without a
    // callback `Complete` would drop the result.
    _onNodeCompleted = std::move(onNodeCompleted);
    if (!std::exchange(_started, true)) OnStart();
    OnExecute();
}

void AbstractBaseNode::Stop() {
    if (!std::exchange(_started, false)) return;
    // Cleared before the lifecycles end, so a `Complete` set off by the clean-up finds no callback
    // and reports nothing.
    _onNodeCompleted = nullptr;
    if (_executionLifecycle) _executionLifecycle->Reset();
    if (_nodeLifecycle) _nodeLifecycle->Reset();
    OnStop();
}

void AbstractBaseNode::Complete(NodeStatus status) {
    // Taking the callback out makes the report happen once: a second `Complete` finds null and
    // returns. The local copy also keeps it alive if the parent executes or stops this node from
    // within the call.
    const auto onNodeCompleted = std::exchange(_onNodeCompleted, nullptr);
    if (!onNodeCompleted) return;
    // Has to come before the callback, which may execute this node again; a later reset would end
    // the subscriptions of that new execution.
    if (_executionLifecycle) _executionLifecycle->Reset();
    onNodeCompleted(status);
}

void AbstractBaseNode::SucceedOn(const rx::Observable<>& event) {
    // Fetched before subscribing, so a leaf without a disposer throws with no subscription left
    // behind.
    IDisposer& execution = ExecutionLifecycle();
    event.Take(1).Subscribe([this] { Succeed(); }).AddTo(execution);
}

CustomLifecycle& AbstractBaseNode::Ensure(std::optional<CustomLifecycle>& lifecycle) {
    if (!_disposer) {
        throw InvalidOperationException("Need to pass a disposer from '" + TypeName(typeid(*this)) +
                                        "' to 'AbstractBaseNode'");
    }
    // Created on first use and then kept across resets, so leaves that never wait pay nothing for
    // it.
    return lifecycle ? *lifecycle : lifecycle.emplace(*_disposer);
}

}  // namespace homeroom
