/*
 * Writes a log line when a wrapped node is executed, reports or is stopped, and passes calls and
 * results through unchanged.
 */
#include "game/characters/behaviour/tree/decorator_nodes.h"

#include "platform/base/call_stack.h"
#include "platform/base/info_log.h"
#include "platform/base/type_name.h"
#include "platform/text/format.h"

namespace homeroom {

void LogNode::Execute(NodeCallback onNodeCompleted) {
    Log("EXECUTING");
    _decoratedNode->Execute([this, onNodeCompleted = std::move(onNodeCompleted)](NodeStatus status) {
        // Logged before the callback, because the parent may start its next node from inside it
        // and the lines would come out of order.
        Log("RESULT: " + ToString(status));
        onNodeCompleted(status);
    });
}

void LogNode::Stop() {
    Log("STOPPING");
    _decoratedNode->Stop();
}

void LogNode::Log(std::string_view message) const {
    // On a reference to a polymorphic class, typeid gives the dynamic type, so the log names the
    // concrete node.
    const IBehaviourTreeNode& node = *_decoratedNode;
    const std::string suffix = _includeStackTrace ? '\n' + CallStack() : "";
    info_log::Write(text::Format("[{0}] {1}{2}", TypeName(typeid(node)), message, suffix));
}

}  // namespace homeroom
