/*
 * Starts, stops and restarts one tree, and publishes whether it is running. `_pendingRestart`
 * holds the timer of a delayed restart and, once disposed, also marks the model as finished for
 * good. A tree that completes by itself ends through `Stop`, just like one stopped from outside.
 */
#include "game/characters/behaviour/tree/behaviour_tree_model.h"

#include "core/lifetime/disposer.h"
#include "game/characters/behaviour/tree/actor_blackboard.h"
#include "game/characters/behaviour/tree/behaviour_tree_node.h"
#include "platform/loop/deferred.h"

namespace homeroom {

IBehaviourTreeModel& BehaviourTreeModel::Create(std::shared_ptr<IActorBlackboard> actorBlackboard, NodePtr startNode,
                                                IDisposer& disposer) {
    return *AddTo(MakeDeferred<BehaviourTreeModel>(std::move(actorBlackboard), std::move(startNode)), disposer);
}

void BehaviourTreeModel::Start() {
    if (_isActive.Value()) throw InvalidOperationException("Cannot start AI: Already running");
    if (_pendingRestart.IsDisposed()) return;

    // Drops a waiting restart; otherwise its timer would call `Start` on a running tree and throw.
    _pendingRestart.Clear();
    // Set before `Execute`, because a tree that completes at once calls `Stop` inside it, and
    // setting the flag afterwards would leave a finished tree marked as active.
    _isActive.SetValue(true);
    _actorBlackboard->Reset();
    _startNode->Execute([this](NodeStatus) { Stop(); });
}

void BehaviourTreeModel::Stop() {
    _pendingRestart.Clear();
    _startNode->Stop();
    _isActive.SetValue(false);
}

void BehaviourTreeModel::Restart() {
    if (!_isActive.Value()) return Start();
    // Has to precede the new timer, since `Stop` clears `_pendingRestart`. A second `Restart` in
    // the same frame finds the model inactive and starts at once, dropping the timer.
    Stop();
    _pendingRestart.Set(rx::TimerFrame(1).Subscribe([this] { Start(); }));
}

void BehaviourTreeModel::Dispose() {
    if (_pendingRestart.IsDisposed()) return;
    // Disposed before `Stop`, so a listener that reacts to the change of `_isActive` by calling
    // `Start` has no effect.
    _pendingRestart.Dispose();
    if (_isActive.Value()) Stop();
}

}  // namespace homeroom
