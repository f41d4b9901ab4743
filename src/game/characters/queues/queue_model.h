#pragma once

#include <deque>
#include <memory>

#include "platform/rx/property.h"

namespace homeroom {

/// A place in a queue.
class IQueueTicket {
public:
    virtual ~IQueueTicket() = default;

    /// 0 at the front, and -1 once dequeued.
    virtual rx::ReadOnlyProperty<int> QueueIndex() const = 0;
    /// Fires once, for late subscribers too.
    virtual rx::Observable<> OnDequeue() const = 0;
};

/// The students who wait in front of one area.
class IQueueModel {
public:
    virtual ~IQueueModel() = default;

    /// Joins at the back.
    virtual std::shared_ptr<IQueueTicket> GetQueueTicket() = 0;
    /// Lets up to `amount` go from the front, and says how many went.
    virtual int TryDequeue(int amount) = 0;
    virtual int QueueLength() const = 0;
};

class QueueModel final : public IQueueModel {
public:
    std::shared_ptr<IQueueTicket> GetQueueTicket() override;
    int TryDequeue(int amount) override;
    int QueueLength() const override { return static_cast<int>(_tickets.size()); }

private:
    struct QueueTicket;

    void DequeueFront();

    std::deque<std::shared_ptr<QueueTicket>> _tickets;
};

}  // namespace homeroom
