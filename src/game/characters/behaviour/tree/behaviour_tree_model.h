#pragma once

#include <memory>

#include "platform/rx/property.h"

namespace homeroom {

class IActorBlackboard;
class IBehaviourTreeNode;

/// Runs one tree for one actor. A tree runs once: what has to go on all day loops inside itself.
class IBehaviourTreeModel {
public:
    virtual ~IBehaviourTreeModel() = default;

    virtual rx::ReadOnlyProperty<bool> IsActive() const = 0;
    /// Throws `InvalidOperationException` if it is running.
    virtual void Start() = 0;
    /// Also drops a restart that is waiting for the next frame.
    virtual void Stop() = 0;
    /// Starts at once if it is not running; otherwise stops now and starts on the next frame.
    virtual void Restart() = 0;
};

class BehaviourTreeModel final : public IBehaviourTreeModel {
public:
    /// A model that lives as long as `disposer`, and stops for good when that ends.
    static IBehaviourTreeModel& Create(std::shared_ptr<IActorBlackboard> actorBlackboard,
                                       std::shared_ptr<IBehaviourTreeNode> startNode, IDisposer& disposer);

    BehaviourTreeModel(std::shared_ptr<IActorBlackboard> actorBlackboard, std::shared_ptr<IBehaviourTreeNode> startNode)
        : _actorBlackboard(std::move(actorBlackboard)), _startNode(std::move(startNode)) {}

    rx::ReadOnlyProperty<bool> IsActive() const override { return _isActive; }
    void Start() override;
    void Stop() override;
    void Restart() override;
    void Dispose();

private:
    std::shared_ptr<IActorBlackboard> _actorBlackboard;
    std::shared_ptr<IBehaviourTreeNode> _startNode;
    rx::Property<bool> _isActive{false};
    rx::SerialDisposable _pendingRestart;
};

}  // namespace homeroom
